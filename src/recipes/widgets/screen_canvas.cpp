/*
 * Turns an object into a screen canvas by giving it the screen layer, a scaler and the canvas
 * itself. Both public overloads only assemble the scaler's values and pass them to one helper.
 */
#include "recipes/widgets/screen_canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "recipes/layers.h"

namespace kav::recipes {

using namespace engine;

namespace {

void makeScreenCanvas(SceneObject& object, CanvasScaler::Values scaling, int sortingOrder) {
    object.setLayer(layers::SCREEN);
    object.add<CanvasScaler>(std::move(scaling));
    object.add<Canvas>({.sortingOrder = sortingOrder});
}

}  // namespace

void makeScreenCanvas(SceneObject& object, Vector2 size, int sortingOrder) {
    makeScreenCanvas(object, {.mode = ScaleMode::Expand, .referenceResolution = size}, sortingOrder);
}

void makeScreenCanvas(SceneObject& object, Vector2 size, std::function<float(const Screen&)> leastScale) {
    // The named fields select the helper that takes scaler values. This overload's sorting order
    // is fixed at 0.
    makeScreenCanvas(object,
                     {.mode = ScaleMode::Expand, .referenceResolution = size, .leastScale = std::move(leastScale)}, 0);
}

}  // namespace kav::recipes
