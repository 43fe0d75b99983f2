/*
 * Derives a rectangle's size and local position from its anchoring and its parent's rectangle. The
 * anchoring setters edit a copy and pass it to setAnchoring, which ends in place(); that stores
 * the new rectangle and descends into the child rectangles. setLocalPosition runs the other way,
 * working the anchored position out of the position it is given.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Vector2 min = _rect.min();
    const Vector2 max = _rect.max();
    return {transformPoint({min.x, min.y, 0}), transformPoint({min.x, max.y, 0}), transformPoint({max.x, max.y, 0}),
            transformPoint({max.x, min.y, 0})};
}

void RectTransform::setAnchoring(const Anchoring& anchoring) {
    if (anchoring == _anchoring) return;
    _anchoring = anchoring;
    place();
}

void RectTransform::change(Vector2 Anchoring::*member, Vector2 value) {
    Anchoring anchoring = _anchoring;
    anchoring.*member = value;
    setAnchoring(anchoring);
}

void RectTransform::setOffsets(Vector2 min, Vector2 max) {
    Anchoring anchoring = _anchoring;
    anchoring.sizeDelta = max - min;
    // With pivot 0.5, corners at 10 and 110 give a sizeDelta of 100 and an anchoredPosition of 10
    // + 50 = 60.
    anchoring.anchoredPosition = min + anchoring.sizeDelta * pivot();
    setAnchoring(anchoring);
}

void RectTransform::setSize(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta();
    // Solves the size formula in place() for sizeDelta: a size of 250 between anchors 0.25 and
    // 0.75 of a parent 400 wide leaves 250 - 200 = 50.
    delta[i] = size - parentRect().size()[i] * (anchorMax()[i] - anchorMin()[i]);
    setSizeDelta(delta);
}

void RectTransform::attachToEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;

    Anchoring anchoring = _anchoring;
    anchoring.anchorMin[i] = anchoring.anchorMax[i] = far ? 1 : 0;
    anchoring.sizeDelta[i] = size;
    anchoring.anchoredPosition[i] = far ? -inset - size * (1 - pivot()[i]) : inset + size * pivot()[i];
    setAnchoring(anchoring);
}

void RectTransform::setLocalPosition(const Vector3& position) {
    if (position == localPosition()) return;
    _anchoring.anchoredPosition = Vector2(position) - anchorPoint();
    Transform::setLocalPosition(position);
}

void RectTransform::onParentChanged() {
    invalidate();
    place();
}

Rect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    return parent && parent->findRect() ? parent->rect().rect() : Rect();
}

Vector2 RectTransform::anchorPoint() const {
    const Rect parent = parentRect();
    return parent.min() + parent.size() * (anchorMin() + (anchorMax() - anchorMin()) * pivot());
}

void RectTransform::place() {
    // The base version, because the override would work anchoredPosition back out of this very
    // position.
    Transform::setLocalPosition({anchorPoint() + anchoredPosition(), localPosition().z});

    const Vector2 size = parentRect().size() * (anchorMax() - anchorMin()) + sizeDelta();
    const Rect rect{-size.x * pivot().x, -size.y * pivot().y, size.x, size.y};
    // A move alone ends here: children measure from this rectangle in local space, which has not
    // changed.
    if (rect == _rect) return;
    _rect = rect;

    SceneObject& self = object();
    self.markChanged();
    // _rect must be stored by now, since each child reads it through parentRect().
    for (size_t i = 0; i < self.childCount(); ++i)
        if (RectTransform* child = self.child(i).findRect()) child->place();
    self.notify(&Component::onRectChanged);
    if (self.parent()) self.parent()->notify(&Component::onChildrenChanged);
}

}  // namespace engine
