#pragma once

#include <functional>

#include "engine/geometry/math.h"

namespace engine {
class SceneObject;
struct Screen;
}

namespace kav::recipes {

/// Makes the object a canvas over the whole screen, at least `size` units wide and high.
void makeScreenCanvas(engine::SceneObject& object, engine::Vector2 size, int sortingOrder = 0);
/// The same, with units no smaller than `leastScale` pixels, which may leave less than `size`.
void makeScreenCanvas(engine::SceneObject& object, engine::Vector2 size,
                      std::function<float(const engine::Screen&)> leastScale);

}  // namespace kav::recipes
