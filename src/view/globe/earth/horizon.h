#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/geometry/math.h"

namespace engine {
class Mesh;
}

/// What an eye sees of the unit globe, in the globe's own space. The earth and the lines on it are drawn without a
/// depth buffer: the earth's faces that turn away are left out, and lines on the ground are cut off at the horizon.
namespace kav::view::orbitalPage::earth::horizon {

/// The triangles of a mesh on the globe, for telling quickly whether the eye sees any of them. The globe asks this of
/// each tile at each of its moves, which are small: a tile in sight is mostly told by the triangle that was in sight at
/// the move before, one out of sight by how far it was out of sight then, and others by the cone of their normals.
class Faces {
public:
    Faces() = default;
    explicit Faces(const engine::Mesh& mesh);

    /// Whether some triangle turns its outer side to the eye, edge-on included.
    bool faceEye(const engine::Vector3& eye);

private:
    /// Whether the eye lies beyond every triangle's plane, as far as their cone tells.
    bool outOfReach(const engine::Vector3& eye, float tolerance) const;

    std::vector<engine::Vector4> _planes;  ///< The outward unit normal, and the distance from the centre.
    engine::Vector3 _axis{0};              ///< Of the cone that holds every normal.
    float _cosSpread = -1;                 ///< Of the widest angle between a normal and the axis.
    float _sinSpread = 0;
    float _nearest = 0;  ///< The least distance of a plane from the centre.
    /// At first, a plane at no finite distance, out of which no eye lies.
    engine::Vector4 _lastInSight{0, 0, 0, std::numeric_limits<float>::infinity()};
    /// Where the eye was when no triangle faced it, and how much nearer it had to come to any plane for one to.
    engine::Vector3 _outOfSightFrom{0};
    float _outOfSightBy = 0;
};

/// Whether some of these points on the ground lies on the eye's side of its horizon, or on it.
bool risesOver(std::span<const engine::Vector3> points, const engine::Vector3& eye);

/// Whether the lines of a mesh on the ground may rise over the eye's horizon: those of a mesh that has let go of its
/// points are known only by their bounds.
bool risesOver(const engine::Mesh& lines, const engine::Vector3& eye);

}  // namespace kav::view::orbitalPage::earth::horizon
