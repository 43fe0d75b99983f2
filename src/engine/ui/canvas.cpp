/*
 * Keeps the enabled canvases in one list from back to front, fits them to the screen, draws them
 * and finds the object under a point. Overlays are drawn by the system, the others by a renderer
 * that onCreated() adds to their object. Drawing and hit tests visit the graphics in the same
 * order, so the last one hit is the one on top. An overlay's world has its origin at the centre of
 * the screen and one unit per pixel.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/events/pointer_dispatcher.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

Vector2 screenSize() {
    return {screen().width, screen().height};
}

/// Knows the enabled canvases, keeps them fitted to the screen, and draws those that are overlays.
class CanvasSystem final : public System, private Overlay {
public:
    explicit CanvasSystem(Engine& engine) : _renderer(engine.system<RenderSystem>()) {
        engine.system<PointerDispatcher>();
        _renderer.addOverlay(*this);
    }
    // Undoes the constructor's addOverlay(), so the renderer is not left with a reference to a
    // destroyed system.
    ~CanvasSystem() override { _renderer.removeOverlay(*this); }

    const std::vector<Canvas*>& canvases() const { return _canvases; }

    void add(Canvas& canvas) {
        // False sorts before true, so canvases with a camera lie below the overlays, then by
        // camera order, then by sorting order. Overlays take 0 for the camera's order without
        // asking for a camera.
        const auto rank = [](const Canvas* c) {
            return std::tuple(c->isOverlay(), c->isOverlay() ? 0 : c->camera()->order(), c->sortingOrder());
        };
        const auto isBelow = [&](const Canvas* a, const Canvas* b) { return rank(a) < rank(b); };
        // upper_bound puts a canvas above those of equal rank, so the one enabled last is on top.
        _canvases.insert(std::upper_bound(_canvases.begin(), _canvases.end(), &canvas, isBelow), &canvas);
    }

    void remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void onInput() override {
        // exchange() stores the new screen and returns the old one, so the canvases are refitted
        // only after a change.
        if (std::exchange(_fittedTo, screen()) == screen()) return;
        // Over a copy, so that a canvas enabled or disabled during a fit does not upset the loop.
        for (const Canvas* canvas : std::vector(_canvases)) canvas->fitToScreen();
    }

private:
    void drawOverlay(QuadBatch& batch) override {
        for (const Canvas* canvas : _canvases)
            if (canvas->isOverlay()) canvas->draw(batch);
    }

    RenderSystem& _renderer;
    std::vector<Canvas*> _canvases;
    Screen _fittedTo = screen();
};

CanvasSystem& canvasSystem() {
    return Engine::current().system<CanvasSystem>();
}

/// Stands for a canvas among a camera's renderers.
class CanvasRenderer final : public QuadRenderer {
public:
    explicit CanvasRenderer(Canvas& canvas) : QuadRenderer(nullptr, canvas.sortingOrder()), _canvas(canvas) {}

    Bounds localBounds() const override { return {{rect().rect().min(), 0}, {rect().rect().max(), 0}}; }

    void draw(QuadBatch& batch) const override {
        // The handle is tested first, as this renderer may still be there when its canvas has
        // gone.
        if (_canvas && _canvas->isActiveAndEnabled()) _canvas->draw(batch);
    }

private:
    Handle<Canvas> _canvas;
};

bool covers(const RectTransform& rect, Vector2 world) {
    // A scale of 0 on either axis cannot be inverted, so it is ruled out before the point is taken
    // into local space.
    const Vector3 scale = rect.worldScale();
    return scale.x != 0 && scale.y != 0 &&
           rect.rect().contains(Vector2(rect.inverseTransformPoint({world, rect.position().z})));
}

SceneObject* topmostAt(const Canvas& canvas, Vector2 world) {
    SceneObject* topmost = nullptr;
    forEachGraphic(canvas, [&](Graphic& graphic, const Inherited& inherited) {
        // No clip means no limit. There is no early exit on a hit, because a later graphic lies
        // over an earlier one.
        const bool reachable = inherited.takesPointers && (!inherited.clip || inherited.clip->contains(world));
        if (reachable && graphic.raycastTarget() && covers(graphic.rect(), world)) topmost = &graphic.object();
    });
    return topmost;
}

}  // namespace

float Canvas::scaleFactor() const {
    const auto* scaler = object().find<CanvasScaler>();
    return scaler ? scaler->scaleFor(screen()) : 1;
}

Vector2 Canvas::screenToWorld(Vector2 point) const {
    // On a screen of 800 by 600, the point (400, 300) becomes (0, 0) for an overlay.
    return isOverlay() ? point - screenSize() / 2.f : Vector2(camera()->screenToWorldPoint({point, 0}));
}

Rect Canvas::worldToScreen(const Rect& world) const {
    const auto toScreen = [this](Vector2 point) {
        return isOverlay() ? point + screenSize() / 2.f : Vector2(camera()->worldToScreenPoint({point, 0}));
    };
    return Rect::between(toScreen(world.min()), toScreen(world.max()));
}

Rect Canvas::screenArea() const {
    if (isOverlay()) return Rect::between(Vector2(0), screenSize());
    return camera()->isActiveAndEnabled() ? camera()->pixelRect() : Rect();
}

void Canvas::fitToScreen() const {
    const float scale = scaleFactor();
    rect().setLocalScale({scale, scale, 1});
    // At scale 2, a screen of 1600 by 900 gives a size of 800 by 450, which the scale brings back
    // to the full screen.
    rect().setSizeDelta(screenSize() / scale);
}

void Canvas::draw(QuadBatch& batch) const {
    forEachGraphic(*this, [&](const Graphic& graphic, const Inherited& inherited) {
        const Color color = graphic.shownColor(inherited.alpha);
        // Skipped before the batch is touched, so an invisible graphic costs no change of clip or
        // transform.
        if (color.a <= 0) return;
        batch.setClip(inherited.clip);
        batch.setTransform(graphic.transform().localToWorld());
        graphic.draw(batch, color);
    });
    // Keeps the last graphic's clip from applying to what is drawn into the batch next.
    batch.setClip(std::nullopt);
}

void Canvas::onCreated() {
    // The search begins at the parent, since from the object itself it could find this very
    // canvas.
    if (object().parent() && object().parent()->findInParents<Canvas>())
        throw core::InvalidOperationError("The canvas '" + object().path() + "' lies within another");
    if (!isOverlay()) object().add<CanvasRenderer>(*this);
}

void Canvas::onEnabled() {
    // Needed here because the system refits only the canvases in its list, and only when the
    // screen changes.
    fitToScreen();
    canvasSystem().add(*this);
    markChanged();
}

void Canvas::onDisabled() {
    canvasSystem().remove(*this);
    markChanged();
}

// Returns a copy, so a caller may enable or disable canvases while going through it.
std::vector<Canvas*> canvases() {
    return canvasSystem().canvases();
}

Canvas& canvasOf(const SceneObject& object) {
    return core::required(object.findInParents<Canvas>(), "The object's canvas");
}

SceneObject* uiObjectAt(Vector2 screenPoint) {
    const auto& all = canvasSystem().canvases();
    // From the topmost canvas down. One without a hit at the point lets it through to the canvases
    // below.
    for (auto canvas = all.rbegin(); canvas != all.rend(); ++canvas) {
        if (!(*canvas)->screenArea().contains(screenPoint)) continue;
        if (SceneObject* hit = topmostAt(**canvas, (*canvas)->screenToWorld(screenPoint))) return hit;
    }
    return nullptr;
}

// The point takes the rectangle's own z, so that the conversion starts in its plane.
Vector2 screenToLocal(const RectTransform& rect, Vector2 screenPoint) {
    return Vector2(rect.inverseTransformPoint({canvasOf(rect.object()).screenToWorld(screenPoint), rect.position().z}));
}

Rect screenRectOf(const RectTransform& rect) {
    return canvasOf(rect.object()).worldToScreen(worldBounds(rect, rect.rect()));
}

}  // namespace engine
