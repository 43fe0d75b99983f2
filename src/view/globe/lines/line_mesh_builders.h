#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/geometry/math.h"
#include "engine/render/mesh.h"

/// Builders gather polylines as one quad for each segment. They may be filled on any thread; their meshes are made on
/// the main one.
namespace kav::view::utils {

/// Where a builder starts to refuse points, so that its user can begin another mesh.
inline constexpr size_t MAX_BUILDER_VERTICES = 65000;

/// Quads without width, which the line shader widens on the screen. The normal is the segment's direction, and the uv
/// runs along and across it. Four vertices a segment make most of a long line's memory, so they carry nothing more.
class LineMeshBuilder {
public:
    LineMeshBuilder() = default;
    explicit LineMeshBuilder(int segmentCount);

    /// Adds nothing and gives false when the builder is full.
    [[nodiscard]] bool addPoints(std::span<const engine::Vector3> points);
    /// A list is taken however much the builder holds.
    void addPoints(const std::vector<engine::Vector3>& points) { append(points); }

    std::shared_ptr<engine::Mesh> buildMesh() const;
    /// Hands the lists over to the mesh, which leaves the builder empty.
    std::shared_ptr<engine::Mesh> buildMesh(engine::MeshOptions options) &&;
    void populateMesh(engine::Mesh& mesh) const;

private:
    void append(std::span<const engine::Vector3> points);

    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Vector3> _segmentAxis;
    std::vector<int> _indices;
};

/// A ribbon that lies flat above the globe and reaches `width`, in globe radii, to each side of its path.
class StripMeshBuilder {
public:
    StripMeshBuilder() = default;
    explicit StripMeshBuilder(int segmentCount);

    /// Adds nothing and gives false when the builder is full or there are fewer than two points.
    bool addPoints(std::span<const engine::Vector3> points, float width);

    /// Zero for a step straight up or down.
    static engine::Vector3 computeRight(const engine::Vector3& currentPoint, const engine::Vector3& nextPoint);

    std::shared_ptr<engine::Mesh> buildMesh() const;

private:
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uvs;
    std::vector<int> _indices;
};

}  // namespace kav::view::utils
