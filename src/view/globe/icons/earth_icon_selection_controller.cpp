/*
 * Fits a halo and a tap area to the world bounds of the contained elements, and grows or shrinks
 * the halo as the selection changes. invalidateLayout switches the component on for one frame, in
 * which doLayout measures the elements; a selection asked for before then waits in
 * _setSelectedNeeded and is applied afterwards. The halo is drawn with the product of the icon's
 * alpha and the selection's, so either can change on its own. The anchor methods tell where on the
 * halo a line towards a given end begins.
 */
#include "view/globe/icons/earth_icon_selection_controller.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "ui/components/common/engine_ui_helper.h"
#include "view/globe/satellites/hit_area.h"

namespace kav::ui::orbitalPage::icons {

using namespace engine;

namespace {

constexpr float HALO_DURATION = 0.25f;

/// Around all that is drawn on and beneath the elements, in the world.
Rect extentOf(const std::vector<Handle<Transform>>& elements) {
    // Starts from inverted extremes, so the first bounds met replace both corners.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Handle<Transform>& element : elements)
        for (const Renderer* renderer : element->object().findAllInChildren<Renderer>()) {
            const Bounds bounds = renderer->bounds();
            min = glm::min(min, Vector2(bounds.min));
            max = glm::max(max, Vector2(bounds.max));
        }
    return Rect::between(min, max);
}

}  // namespace

void EarthIconSelectionController::onCreated() {
    _tapGesture->tapped.add(this, [this] { clicked.raise(); });
}

void EarthIconSelectionController::onFrame() {
    setEnabled(false);
    if (!_layoutNeeded) return;
    doLayout();
    // Must follow doLayout, since the halo is animated to or from the _backgroundScale computed
    // there.
    if (_setSelectedNeeded) setSelectedDelayed(*_setSelectedNeeded);
}

void EarthIconSelectionController::invalidateLayout() {
    _layoutNeeded = true;
    setEnabled(true);
}

// The tween is killed first, or it would go on writing over the scale and alpha set here. A
// waiting selection is dropped, but a layout that is due stays due.
void EarthIconSelectionController::reset() {
    _haloTween.kill();
    _setSelectedNeeded.reset();
    _background->transform().setLocalScale(Vector3(0));
    setSelectionAlpha(0);
    enableHitArea(true);
}

void EarthIconSelectionController::setSelected(bool selected) {
    if (_layoutNeeded)
        _setSelectedNeeded = selected;
    else
        setSelectedDelayed(selected);
}

void EarthIconSelectionController::doLayout() {
    const Rect contents = extentOf(_containedElements);
    Transform& halo = _background->transform();
    halo.setPosition({contents.center(), halo.position().z});

    // Dividing by the world scale turns world units into local ones: contents 60 wide with a
    // margin of 10 at scale 2 give a side of 40. A sprite of size 80 is then scaled by 0.5, and
    // the tap area measures 40 by 20.
    const float side = (contents.width + 2 * _margin) / transform().worldScale().x;
    _backgroundScale = {side / _background->size(), 1};
    _tapGesture->transform().setLocalPosition(halo.localPosition());
    _tapGesture->transform().setLocalScale({side, side / 2, 1});
    _layoutNeeded = false;
}

void EarthIconSelectionController::setSelectedDelayed(bool selected) {
    _setSelectedNeeded.reset();
    Transform& halo = _background->transform();
    // The starting values are set before the tween is built from them. Selecting grows the halo
    // from nothing while it fades in; deselecting shrinks it from full size with the alpha held at
    // 1.
    halo.setLocalScale(selected ? Vector3(0) : _backgroundScale);
    setSelectionAlpha(selected ? 0 : 1);

    _haloTween.kill();
    _haloTween = sequence(*this)
                     .append(tweenScale(halo, selected ? _backgroundScale : Vector3(0), HALO_DURATION))
                     .join(tweenFloat(*this, _selectionAlpha, 1, HALO_DURATION,
                                      [this](float alpha) { setSelectionAlpha(alpha); }));
    enableHitArea(!selected);
}

void EarthIconSelectionController::enableHitArea(bool enable) const {
    _tapGesture->object().get<satellites::HitArea>().setEnabled(enable);
}

void EarthIconSelectionController::changeElementsAlpha(float alpha) {
    _iconAlpha = alpha;
    changeAlpha();
}

void EarthIconSelectionController::setSelectionAlpha(float alpha) {
    _selectionAlpha = alpha;
    changeAlpha();
}

void EarthIconSelectionController::changeAlpha() const {
    utils::EngineUIHelper::changeSpriteAlpha(*_background, _iconAlpha * _selectionAlpha);
}

Vector2 EarthIconSelectionController::getScaledAnchorPosition(Vector2 endPosition) const {
    const Transform& halo = _background->transform();
    const Vector2 center(halo.position());
    // Uses the halo's present scale, so the anchor moves along with a halo that is still growing.
    const float radius = halo.localScale().y * _background->size().y * transform().worldScale().x / 2;
    const float y = std::clamp(endPosition.y, center.y - radius, center.y + radius);
    // With the centre at (0, 0) and a radius of 10, an end at y 4 gives (10, 4), one at y 13 gives
    // (7, 10), and one at y 30 gives (0, 10).
    return {center.x + radius - std::min(radius, std::abs(endPosition.y - y)), y};
}

Vector2 EarthIconSelectionController::getAnchorPosition(Vector2 endPosition) const {
    return getScaledAnchorPosition(endPosition) / Vector2(canvasOf(object()).transform().localScale());
}

float EarthIconSelectionController::alpha() const {
    return object().activeInHierarchy() ? _iconAlpha : 0;
}

}  // namespace kav::ui::orbitalPage::icons
