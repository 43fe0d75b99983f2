/*
 * Turns a local box into an upright world box that still encloses it after rotation.
 */
#include "engine/render/renderer.h"

#include <glm/common.hpp>

#include "engine/scene/transform.h"

namespace engine {

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4& matrix = transform().localToWorld();
    const Vector3 center = transformPoint(matrix, local.center());
    Vector3 extent(0);
    // A 2 by 4 box turned 90 degrees about z gets half extents 2 and 1.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vector3(matrix[axis]) * local.size()[axis]) * 0.5f;
    return {center - extent, center + extent};
}

}  // namespace engine
