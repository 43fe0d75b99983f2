#include "view/globe/earth/horizon.h"

#include <glm/geometric.hpp>

#include "engine/render/mesh.h"

namespace kav::view::orbitalPage::earth::horizon {

namespace {

/// Rounding may tip a face seen edge-on either way, and such a face may still cover a pixel.
constexpr float EDGE_ON = 1e-3f;

}  // namespace

bool facesEye(const engine::Mesh& mesh, const engine::Vector3& eye) {
    const auto& points = mesh.vertices();
    const auto& indices = mesh.triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Vector3& corner = points[indices[i]];
        engine::Vector3 outward = glm::cross(points[indices[i + 1]] - corner, points[indices[i + 2]] - corner);
        // A tile's triangles at a pole have two corners in one place.
        if (outward == engine::Vector3(0)) continue;
        if (glm::dot(outward, corner) < 0) outward = -outward;
        const engine::Vector3 toEye = eye - corner;
        const float facing = glm::dot(outward, toEye);
        if (facing >= 0 || facing * facing <= EDGE_ON * EDGE_ON * glm::dot(outward, outward) * glm::dot(toEye, toEye))
            return true;
    }
    return false;
}

bool risesOver(std::span<const engine::Vector3> points, const engine::Vector3& eye) {
    for (const engine::Vector3& point : points)
        if (glm::dot(point, eye) >= 1 - EDGE_ON) return true;
    return false;
}

}  // namespace kav::view::orbitalPage::earth::horizon
