/*
 * Projects a unit square to a parallelogram in viewport pixels, and moves parallelograms whose
 * sides follow the pixel grid onto whole pixels. Both snapping methods go through `snap` and
 * differ only in the length below which a side is rounded by itself instead of by its two ends.
 */
#include "engine/render/quads/patch.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Rounding both ends would make a side of 1.4 pixels 1 wide from 0 but 2 wide from 0.3.
constexpr float THIN = 2.5f;

bool runsAlongPixels(Vector2 side) {
    const Vector2 extent = glm::abs(side);
    // A side of length zero fails this strict comparison, so `snap` returns its patch early and
    // `ofWholeLength` never divides by zero.
    return std::min(extent.x, extent.y) < 1e-4f * std::max(extent.x, extent.y);
}

Vector2 ofWholeLength(Vector2 side) {
    const float length = glm::length(side);
    return glm::round(side / length) * std::max(snapped(Vector2(length)).x, 1.f);
}

/// Sides shorter than `keptBelow` keep their length, to the nearest pixel, around their middle.
Patch snap(const Patch& patch, float keptBelow) {
    if (!patch.isAligned()) return patch;
    Patch result = patch;
    for (Vector2* side : {&result.across, &result.upwards}) {
        if (glm::length(*side) < keptBelow) {
            const Vector2 whole = ofWholeLength(*side);
            result.corner += (*side - whole) * 0.5f;
            *side = whole;
        } else {
            *side = snapped(patch.corner + *side) - snapped(patch.corner);
        }
    }
    result.corner = snapped(result.corner);
    return result;
}

}  // namespace

Patch Patch::ofPlane(const Matrix4& toClip, Vector2 viewportSize) {
    const Vector4& origin = toClip[3];
    if (!(origin.w > 0)) return {};
    const Vector2 half = viewportSize * 0.5f;
    const Vector2 center = Vector2(origin) / origin.w;
    // The derivative of the perspective division at the origin, scaled to pixels; with an axis.w
    // of 0 it is the exact side.
    const auto direction = [&](const Vector4& axis) { return (Vector2(axis) - center * axis.w) / origin.w * half; };
    return {(center + 1.f) * half, direction(toClip[0]), direction(toClip[1])};
}

Rect Patch::bounds() const {
    const Vector2 center = pointAt(Vector2(0.5f));
    const Vector2 extent = (glm::abs(across) + glm::abs(upwards)) * 0.5f;
    return Rect::between(center - extent, center + extent);
}

bool Patch::isAligned() const {
    return runsAlongPixels(across) && runsAlongPixels(upwards);
}

Patch Patch::withSnappedEdges() const {
    return snap(*this, THIN);
}

Patch Patch::withSnappedSize() const {
    // Every finite length is below infinity, so position never affects the size.
    return snap(*this, std::numeric_limits<float>::infinity());
}

Vector2 snapped(Vector2 point) {
    return glm::floor(point + 0.51f);
}

}  // namespace engine
