#pragma once

#include <memory>
#include <vector>

#include "core/handle.h"
#include "engine/geometry/math.h"

namespace engine {

class SceneObject;
class TouchLayer;

/// A finger on the screen, or the mouse with its button down. Positions are in pixels from the bottom left.
struct TouchPoint {
    int id = 0;
    Vector2 position{0};
    Vector2 previousPosition{0};       ///< In the frame before.
    core::Handle<SceneObject> target;  ///< What it began on, if anything.
    core::Handle<TouchLayer> layer;    ///< The layer that found the target.
};

using Touch = std::shared_ptr<const TouchPoint>;
using Touches = std::vector<Touch>;

/// Zero without touches.
Vector2 centerOf(const Touches& touches);
Vector2 previousCenterOf(const Touches& touches);

bool contains(const Touches& touches, const Touch& touch);

}  // namespace engine
