#pragma once

#include <functional>
#include <optional>

#include "engine/geometry/shapes.h"

/// The one walk over a canvas that drawing, hit tests and the listing of texts share.
namespace engine {

class Canvas;
class Graphic;
class Transform;

/// What the canvas groups and clips on and above an object come to.
struct Inherited {
    float alpha = 1;
    bool takesPointers = true;
    std::optional<Rect> clip;  ///< In the world.
};

/// The active, enabled graphics in drawing order, but for those whose clip is empty.
/// A visit must not change the hierarchy.
void forEachGraphic(const Canvas& canvas, const std::function<void(Graphic&, const Inherited&)>& visit);

/// The upright rectangle of the world around one of the transform's own space.
Rect worldBounds(const Transform& transform, const Rect& local);

/// Without width or height when they do not meet.
Rect intersection(const Rect& a, const Rect& b);

}  // namespace engine
