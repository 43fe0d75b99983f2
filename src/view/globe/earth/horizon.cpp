#include "view/globe/earth/horizon.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace kav::view::orbitalPage::earth::horizon {

namespace {

/// Rounding may tip a face seen edge-on either way, and such a face may still cover a pixel.
constexpr float EDGE_ON = 1e-3f;
/// What rounding may take from a bound of the planes' reach, for each unit of the eye's distance.
constexpr float BOUND_ROUNDING = 1e-5f;

}  // namespace

Faces::Faces(const engine::Mesh& mesh) {
    const auto& points = mesh.vertices();
    const auto& indices = mesh.triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Vector3& corner = points[indices[i]];
        const engine::Vector3 across = glm::cross(points[indices[i + 1]] - corner, points[indices[i + 2]] - corner);
        // A tile's triangles at a pole have two corners in one place, give or take rounding, and cover no pixel.
        if (glm::dot(across, across) < 1e-18f) continue;
        engine::Vector3 outward = engine::normalized(across);
        if (glm::dot(outward, corner) < 0) outward = -outward;
        _planes.emplace_back(outward, glm::dot(outward, corner));
        _axis += outward;
    }
    if (_planes.empty()) return;
    _axis = engine::normalized(_axis);
    _nearest = _planes.front().w;
    _cosSpread = 1;
    for (const engine::Vector4& plane : _planes) {
        _nearest = std::min(_nearest, plane.w);
        _cosSpread = std::min(_cosSpread, glm::dot(engine::Vector3(plane), _axis));
    }
    _sinSpread = std::sqrt(std::max(0.f, 1 - _cosSpread * _cosSpread));
}

bool Faces::outOfReach(const engine::Vector3& eye, float tolerance) const {
    // No normal lies nearer to the eye's direction than the axis does, less the spread.
    const float distance = glm::length(eye);
    if (distance == 0) return false;
    const float cosine = glm::dot(_axis, eye) / distance;
    if (cosine >= _cosSpread) return false;
    const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
    const float reach = distance * (cosine * _cosSpread + sine * _sinSpread);
    return reach < _nearest - tolerance - BOUND_ROUNDING * distance;
}

bool Faces::faceEye(const engine::Vector3& eye) {
    // The corners are at most one radius from the centre.
    const float tolerance = EDGE_ON * (glm::length(eye) + 1);
    // How far the eye lies out of the plane, less the tolerance: a move of the eye changes it by at most its length,
    // and the tolerance by a thousandth of that.
    const auto outOfPlane = [&](const engine::Vector4& plane) {
        return glm::dot(engine::Vector3(plane), eye) - plane.w + tolerance;
    };
    const float rounding = BOUND_ROUNDING * glm::length(eye);
    if (glm::distance(eye, _outOfSightFrom) * (1 + EDGE_ON) < _outOfSightBy - rounding) return false;
    if (outOfReach(eye, tolerance)) return false;
    if (outOfPlane(_lastInSight) >= 0) return true;
    float nearest = -std::numeric_limits<float>::infinity();
    for (const engine::Vector4& plane : _planes) {
        const float out = outOfPlane(plane);
        if (out >= 0) {
            _lastInSight = plane;
            return true;
        }
        nearest = std::max(nearest, out);
    }
    _outOfSightFrom = eye;
    _outOfSightBy = -nearest;
    return false;
}

bool risesOver(std::span<const engine::Vector3> points, const engine::Vector3& eye) {
    for (const engine::Vector3& point : points)
        if (glm::dot(point, eye) >= 1 - EDGE_ON) return true;
    return false;
}

bool risesOver(const engine::Mesh& lines, const engine::Vector3& eye) {
    const engine::Bounds& box = lines.bounds();
    const engine::Vector3 highest = glm::max(box.min * eye, box.max * eye);
    if (highest.x + highest.y + highest.z < 1 - EDGE_ON) return false;
    return !lines.isReadable() || risesOver(lines.vertices(), eye);
}

}  // namespace kav::view::orbitalPage::earth::horizon
