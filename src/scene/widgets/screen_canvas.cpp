/*
 * Makes an object a screen canvas: it sets the screen layer, then adds a scaler that expands from
 * the given size, and the canvas.
 */
#include "scene/widgets/screen_canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "scene/layers.h"

namespace kav::scene {

using namespace engine;

void makeScreenCanvas(SceneObject& object, Vector2 size, int sortingOrder) {
    object.setLayer(layers::SCREEN);
    object.add<CanvasScaler>({.mode = ScaleMode::Expand, .referenceResolution = size});
    object.add<Canvas>({.sortingOrder = sortingOrder});
}

}  // namespace kav::scene
