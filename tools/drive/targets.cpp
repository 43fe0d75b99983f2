/*
 * Works out where things are on the screen and what a tap on their centre would meet. An area
 * comes from a renderer, a UI rectangle or a collider; for a tap by name it must also be visible.
 * A hit test at the centre then gives its Reach, by which the searches choose between candidates.
 * Nothing is cached: each call reads the scene and the cameras afresh, so a result holds for that
 * moment only.
 */
#include "drive/targets.h"

#include <tuple>

#include "core/text.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/touch/colliders.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "engine/touch/touch_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/on_top.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

using Reach = Target::Reach;

// The UI goes first: the touch manager's probe counts only where no canvas object lies at the
// point.
SceneObject* hitAt(Vector2 point) {
    SceneObject* onCanvas = uiObjectAt(point);
    return onCanvas ? onCanvas : touchManager().probe(point).target.get();
}

/// What a tap on `hit` is a tap on.
const SceneObject* responderOf(SceneObject& hit) {
    if (const SceneObject* handler = findHandler<PointerClickHandler>(&hit)) return handler;
    if (const SceneObject* handler = findHandler<PointerDownHandler>(&hit)) return handler;
    if (!findRunning<TapGesture>(hit)) return nullptr;
    // A hit area lies beside the picture and the label that it stands for.
    return hit.findRect() && hit.parent() ? hit.parent() : &hit;
}

// Kinship in either direction makes the object responsive: a label within a button, or a row that
// holds the button. Without it, only a UI object from another branch covers; a hit without a
// rectangle does not.
Reach reachOf(const SceneObject& object, Vector2 point) {
    SceneObject* hit = hitAt(point);
    if (!hit) return Reach::Uncovered;
    const SceneObject* responder = responderOf(*hit);
    if (responder && (object.isWithin(*responder) || responder->isWithin(object))) return Reach::Responsive;
    return !hit->findRect() || hit->isWithin(object) || object.isWithin(*hit) ? Reach::Uncovered : Reach::Covered;
}

std::optional<Rect> project(const SceneObject& object, const Bounds& world) {
    // The first camera that draws to the screen and shows the object's layer decides; those that
    // draw to a texture do not put it on the screen.
    for (const Camera* camera : RenderSystem::current().cameras()) {
        if (camera->targetTexture() || !(camera->layers() & maskOf(object.layer()))) continue;
        const Vector3 center = camera->worldToScreenPoint(world.center());
        // A point behind a perspective camera would still project to a place on the screen,
        // mirrored. An orthographic camera does not divide by depth, so there it does no harm.
        if (center.z <= 0 && !camera->orthographic()) continue;
        // The corner can land on either side of the centre, hence the absolute value: centre (100,
        // 50) and corner (80, 60) give the area from (80, 40) to (120, 60).
        const Vector2 half = glm::abs(Vector2(camera->worldToScreenPoint(world.max) - center));
        return Rect::between(Vector2(center) - half, Vector2(center) + half);
    }
    return std::nullopt;
}

// What is drawn takes precedence over the UI rectangle, and that over a collider. The collider's
// own shape is not read: its box is the world scale around the position, so position 5 and scale 2
// reach from 4 to 6.
std::optional<Rect> areaOf(const SceneObject& object) {
    const Renderer* renderer = findRunning<Renderer>(object);
    if (renderer) return project(object, renderer->bounds());
    if (object.findRect() && object.findInParents<Canvas>()) return screenRectOf(object.rect());
    if (!findRunning<Collider>(object)) return std::nullopt;
    const Vector3 center = object.transform().position();
    const Vector3 half = object.transform().worldScale() / 2.f;
    return project(object, {center - half, center + half});
}

bool isFadedOut(const SceneObject& object) {
    // One running group at zero alpha, on the object or above it, hides the whole branch. An alpha
    // of 0.1 still counts as visible.
    for (const SceneObject* above = &object; above; above = above->parent())
        if (const CanvasGroup* group = findRunning<CanvasGroup>(*above); group && group->alpha() <= 0) return true;
    return false;
}

bool isClippedAt(const SceneObject& object, Vector2 point) {
    // Each clip on the way up must contain the point. An OnTop object ends the climb: its own clip
    // still counts, those above it do not.
    if (findRunning<RectClip>(object) && !screenRectOf(object.rect()).contains(point)) return true;
    return object.parent() && !findRunning<OnTop>(object) && isClippedAt(*object.parent(), point);
}

std::optional<Rect> visibleAreaOf(const SceneObject& object) {
    const std::optional<Rect> area = areaOf(object);
    // The centre is what must be on the screen, since the tap goes there. An area from x = -30 to
    // x = 20 is left out, although a part of it shows.
    const Rect wholeScreen = Rect::between({0, 0}, {screen().width, screen().height});
    const bool visible = area && area->width != 0 && area->height != 0 && wholeScreen.contains(area->center());
    return visible && !isFadedOut(object) && !isClippedAt(object, area->center()) ? area : std::nullopt;
}

std::optional<Target> targetFor(SceneObject& object) {
    // The object itself is tried before its parts, so its own centre is preferred. The target
    // always names the object, even when the area is that of a part.
    std::vector<SceneObject*> parts = objectsBeneath(object);
    parts.insert(parts.begin(), &object);

    std::optional<Target> best;
    for (const SceneObject* part : parts) {
        const std::optional<Rect> area = visibleAreaOf(*part);
        if (!area) continue;
        const Target target{object, *area, reachOf(object, area->center())};
        const SceneObject* hit = hitAt(area->center());
        // A part that responds, or whose centre meets the object's own branch, ends the search.
        // Otherwise the first visible part serves, even if it is covered.
        if (target.reach == Reach::Responsive || (hit && hit->isWithin(object))) return target;
        if (!best) best = target;
    }
    return best;
}

void collect(SceneObject& parent, bool activeOnly, std::vector<SceneObject*>& objects) {
    for (const auto& child : parent.children()) {
        // An inactive child is skipped together with everything beneath it.
        if (activeOnly && !child->activeInHierarchy()) continue;
        objects.push_back(child.get());
        collect(*child, activeOnly, objects);
    }
}

}  // namespace

std::vector<ScreenText> screenTexts() {
    std::vector<ScreenText> texts;
    for (const ShownText& shown : shownTexts())
        texts.push_back({shown.graphic->object(), shown.text, shown.screenBounds});
    for (const VisibleText& visible : RenderSystem::current().visibleTexts())
        texts.push_back({visible.mesh->object(), visible.text, visible.screenBounds});
    return texts;
}

std::vector<SceneObject*> objectsBeneath(SceneObject& parent, bool activeOnly) {
    std::vector<SceneObject*> objects;
    collect(parent, activeOnly, objects);
    return objects;
}

bool isNamed(const SceneObject& object, std::string_view name) {
    const std::string_view own = object.name();
    // "Panel" matches "Panel" and "Panel(Clone)", but not "Panel2".
    return own == name || (own.starts_with(name) && own.substr(name.size()) == "(Clone)");
}

std::optional<Target> textTarget(std::string_view text) {
    std::optional<Target> best;
    std::tuple<bool, bool, Reach> bestRank;
    for (const ScreenText& shown : screenTexts()) {
        if (!core::contains(shown.text, text)) continue;
        const Reach reach = reachOf(*shown.object, shown.area.center());
        // Compared from left to right, so an equal text counts for more than a response: for "OK",
        // an uncovered "OK" beats a responsive "OK, go on". Equal ranks keep the text found first.
        const std::tuple rank{reach != Reach::Covered, shown.text == text, reach};
        if (best && rank <= bestRank) continue;
        best = {shown.object, shown.area, reach};
        bestRank = rank;
    }
    return best;
}

std::optional<Target> objectTarget(SceneObject& scope, std::string_view name) {
    std::optional<Target> best;
    for (SceneObject* object : objectsBeneath(scope)) {
        if (!isNamed(*object, name)) continue;
        const std::optional<Target> target = targetFor(*object);
        // This and the rank in textTarget rely on the order of the enumerators in Reach, from
        // Covered up to Responsive.
        if (target && (!best || target->reach > best->reach)) best = target;
    }
    return best;
}

std::optional<Rect> objectArea(SceneObject& scope, std::string_view name) {
    SceneObject* object = nullptr;
    if (const std::optional<Target> target = objectTarget(scope, name)) object = target->object.get();
    // An object that is off the screen, faded out or clipped has no target, so the first active
    // one of that name stands in.
    for (SceneObject* candidate : objectsBeneath(scope))
        if (!object && isNamed(*candidate, name)) object = candidate;
    if (!object) return std::nullopt;
    if (const std::optional<Rect> own = areaOf(*object); own && own->width != 0 && own->height != 0) return own;

    std::optional<Rect> round;
    for (const SceneObject* part : objectsBeneath(*object)) {
        const std::optional<Rect> area = areaOf(*part);
        // Faded parts are left out, but clipped ones and those off the screen count. Parts from
        // (0, 0) to (10, 10) and from (20, 5) to (30, 15) give (0, 0) to (30, 15).
        if (!area || area->width == 0 || area->height == 0 || isFadedOut(*part)) continue;
        round = round ? Rect::between(glm::min(round->min(), area->min()), glm::max(round->max(), area->max())) : *area;
    }
    return round;
}

std::vector<Target> responsiveTargets(SceneObject& scope) {
    std::vector<Target> targets;
    for (SceneObject* object : objectsBeneath(scope)) {
        // Only objects that carry a handler themselves are listed. A button's label would rank as
        // responsive too and would give the same button twice.
        if (!findRunning<PointerClickHandler>(*object) && !findRunning<PointerDownHandler>(*object) &&
            !findRunning<TapGesture>(*object))
            continue;
        const std::optional<Target> target = targetFor(*object);
        if (target && target->reach == Reach::Responsive) targets.push_back(*target);
    }
    return targets;
}

}  // namespace engine
