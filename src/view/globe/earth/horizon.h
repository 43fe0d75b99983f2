#pragma once

#include <span>

#include "engine/geometry/math.h"

namespace engine {
class Mesh;
}

/// What an eye sees of the unit globe, in the globe's own space. The earth and the lines on it are drawn without a
/// depth buffer: the earth's faces that turn away are left out, and lines on the ground are cut off at the horizon.
namespace kav::view::orbitalPage::earth::horizon {

/// Whether some triangle of a mesh on the globe turns its outer side to the eye, edge-on included.
bool facesEye(const engine::Mesh& mesh, const engine::Vector3& eye);

/// Whether some of these points on the ground lies on the eye's side of its horizon, or on it.
bool risesOver(std::span<const engine::Vector3> points, const engine::Vector3& eye);

}  // namespace kav::view::orbitalPage::earth::horizon
