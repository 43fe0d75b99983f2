#pragma once

#include <vector>

#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class QuadBatch;

struct CanvasValues {
    /// An orthographic one, which then draws the canvas among its renderers and through which it is hit.
    /// Without one the canvas is an overlay: over all cameras, and over all canvases that have one.
    Handle<Camera> camera;
    int sortingOrder = 0;  ///< Higher is on top.
};

/// The root of a tree of graphics, which are drawn parents first and in the order of the children.
///
/// It keeps its rectangle as large as the screen, and its local scale at what a CanvasScaler beside it says. World
/// units are pixels, with the origin at the centre of the screen and y up. Canvases do not nest.
class Canvas final : public Component {
public:
    using Values = CanvasValues;
    explicit Canvas(Values values = {}) : _values(std::move(values)) {}

    bool isOverlay() const { return !_values.camera; }
    const Handle<Camera>& camera() const { return _values.camera; }
    int sortingOrder() const { return _values.sortingOrder; }
    /// Pixels to a unit.
    float scaleFactor() const;

    // Screen points are pixels from the lower left corner of the screen.
    Vector2 screenToWorld(Vector2 point) const;
    Rect worldToScreen(const Rect& world) const;
    /// The part of the screen in which the canvas shows.
    Rect screenArea() const;

    /// Done by itself when the screen or the scaler changes.
    void fitToScreen() const;
    void draw(QuadBatch& batch) const;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    Values _values;
};

/// The enabled ones, from the lowest to the topmost.
std::vector<Canvas*> canvases();

/// The one on or above the object. Throws NullReferenceError without one.
Canvas& canvasOf(const SceneObject& object);

/// The object of the topmost graphic that takes pointers at that screen point, or null.
SceneObject* uiObjectAt(Vector2 screenPoint);

/// A screen point in the space of a rectangle on a canvas.
Vector2 screenToLocal(const RectTransform& rect, Vector2 screenPoint);

/// Around a rectangle on a canvas, in pixels from the lower left corner of the screen; not clipped.
Rect screenRectOf(const RectTransform& rect);

}  // namespace engine
