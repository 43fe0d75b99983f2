#pragma once

#include "engine/geometry/math.h"

namespace engine {
class SceneObject;
}

namespace kav::scene {

/// Makes the object a canvas over the whole screen, at least `size` units wide and high.
void makeScreenCanvas(engine::SceneObject& object, engine::Vector2 size, int sortingOrder = 0);

}  // namespace kav::scene
