/*
 * Visits a canvas's graphics depth first, an object's own before those of its children, and hands
 * each the alpha, pointer and clip state gathered on the way down. Children with a running OnTop
 * are queued and walked after everything else, so they come later in the order.
 */
#include "engine/ui/canvas_walk.h"

#include <glm/common.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/on_top.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/running.h"

namespace engine {

namespace {

using Visit = std::function<void(Graphic&, const Inherited&)>;

struct Branch {
    const SceneObject* object;
    Inherited inherited;
};

// Takes inherited by value, so what one branch adds does not reach its siblings.
void walk(const SceneObject& object, Inherited inherited, const Visit& visit, std::vector<Branch>& later) {
    if (const auto* group = findRunning<CanvasGroup>(object)) {
        inherited.alpha *= group->alpha();
        inherited.takesPointers &= group->blocksRaycasts();
    }
    if (findRunning<RectClip>(object)) {
        const Rect bounds = worldBounds(object.rect(), object.rect().rect());
        inherited.clip = inherited.clip ? intersection(*inherited.clip, bounds) : bounds;
        // Leaves out the whole subtree, OnTop children included.
        if (inherited.clip->width <= 0 || inherited.clip->height <= 0) return;
    }

    forEachRunning<Graphic>(object, [&](Graphic& graphic) { visit(graphic, inherited); });
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        // An OnTop branch keeps alpha and pointer state but starts without a clip.
        if (findRunning<OnTop>(*child))
            later.push_back({child.get(), {inherited.alpha, inherited.takesPointers}});
        else
            walk(*child, inherited, visit, later);
    }
}

}  // namespace

void forEachGraphic(const Canvas& canvas, const Visit& visit) {
    if (!canvas.object().activeSelf()) return;
    std::vector<Branch> branches = {{&canvas.object()}};
    // By index, since walk may append to branches and so invalidate iterators.
    for (size_t i = 0; i < branches.size(); ++i) walk(*branches[i].object, branches[i].inherited, visit, branches);
}

Rect worldBounds(const Transform& transform, const Rect& local) {
    const Matrix4& toWorld = transform.localToWorld();
    const Vector2 center(transformPoint(toWorld, {local.center(), 0}));
    // Half the extent of the transformed axes: 100 x 20 turned by 90 degrees reaches (10, 50).
    const Vector2 reach =
        (glm::abs(Vector2(toWorld[0]) * local.width) + glm::abs(Vector2(toWorld[1]) * local.height)) / 2.f;
    return Rect::between(center - reach, center + reach);
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.min(), b.min());
    // The outer max keeps the size from going negative when the two lie apart.
    return Rect::between(min, glm::max(min, glm::min(a.max(), b.max())));
}

}  // namespace engine
