#pragma once

#include <span>
#include <vector>

#include "engine/geometry/math.h"

namespace engine {
class Mesh;
}

/// What an eye sees of the unit globe, in the globe's own space. The earth and the lines on it are drawn without a
/// depth buffer: the earth's faces that turn away are left out, and lines on the ground are cut off at the horizon.
namespace kav::view::orbitalPage::earth::horizon {

/// The triangles of a mesh on the globe, for telling quickly whether the eye sees any of them.
class Faces {
public:
    Faces() = default;
    explicit Faces(const engine::Mesh& mesh);

    /// Whether some triangle turns its outer side to the eye, edge-on included.
    bool faceEye(const engine::Vector3& eye) const;

private:
    std::vector<engine::Vector4> _planes;  ///< The outward unit normal, and the distance from the centre.
};

/// Whether some of these points on the ground lies on the eye's side of its horizon, or on it.
bool risesOver(std::span<const engine::Vector3> points, const engine::Vector3& eye);

/// Whether the lines of a mesh on the ground may rise over the eye's horizon: those of a mesh that has let go of its
/// points are known only by their bounds.
bool risesOver(const engine::Mesh& lines, const engine::Vector3& eye);

}  // namespace kav::view::orbitalPage::earth::horizon
