#pragma once

#include "engine/geometry/shapes.h"

namespace engine {

/// A parallelogram in pixels of the viewport: where a rectangle ends up.
struct Patch {
    Vector2 corner{0};   ///< Where the rectangle's lower left went.
    Vector2 across{0};   ///< Its lower side.
    Vector2 upwards{0};  ///< Its left side.

    /// The unit square of the x-y plane. Under a perspective, as it would be if all of it lay as deep as its origin.
    static Patch ofPlane(const Matrix4& toClip, Vector2 viewportSize);

    Vector2 pointAt(Vector2 fractions) const { return corner + across * fractions.x + upwards * fractions.y; }
    Patch part(const Rect& fractions) const {
        return {pointAt(fractions.min()), across * fractions.width, upwards * fractions.height};
    }

    Vector2 size() const { return {glm::length(across), glm::length(upwards)}; }
    Rect bounds() const;
    /// Whether its sides run along the rows and columns of pixels.
    bool isAligned() const;

    // An aligned patch moves to whole pixels, and keeps at least one each way; any other stays as it is.

    /// Patches that met still meet, but thin ones keep their thickness.
    Patch withSnappedEdges() const;
    /// Has the same size wherever it lies.
    Patch withSnappedSize() const;
};

/// To the nearest pixel corner. Halves go up even when they come out a little low, as they do on a screen of odd size.
Vector2 snapped(Vector2 point);

}  // namespace engine
