#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "model/satellites/footprint.h"
#include "services/geometry/line_levels.h"
#include "view/globe/lines/mesh_levels.h"

namespace engine {
struct Triangulation;
}  // namespace engine

namespace kav::view::orbitalPage::footprints {

/// Throws ArgumentError for a ring with a coordinate that is not finite or lies far off the globe.
void requireOnGlobe(const model::Polygon& polygon);

/// The polygons that the first feature lists as its largest. Throws when there is no such feature or polygon,
/// and when together they cover the map dozens of times or have millions of points.
std::vector<const model::Polygon*> mainCoverageOf(const model::Footprint& footprint);

/// The content of a mesh, which any thread may fill.
struct MeshBuilder {
    MeshBuilder() = default;
    MeshBuilder(int vertexCount, int triangleCount, bool useUvs);

    std::vector<engine::Vector3> vertices;
    std::optional<std::vector<engine::Vector2>> uvs;
    std::vector<int> indices;
    /// Of a larger shape, of which it holds a part.
    std::optional<engine::Bounds> bounds;

    std::shared_ptr<engine::Mesh> createMesh(engine::MeshOptions options = {}) const&;
    /// Hands its lists over, so that a large surface is not held twice while its mesh is made.
    std::shared_ptr<engine::Mesh> createMesh(engine::MeshOptions options = {}) &&;
};

/// A filled polygon at one level of detail.
struct SurfaceLevel {
    int level = 0;
    MeshBuilder mesh;
};

/// A filled polygon in every level of detail, of which only the coarsest is filled until it is drawn: the outlines
/// of the others, one line each and finest first, are far smaller than their meshes.
struct SurfaceLevels {
    std::vector<kav::utils::LinesAtLevel> outlines;
    MeshBuilder coarsest;
    /// Of the earth's grid.
    int level = 0;
    int tesselationCount = 1;
};

/// One filled polygon of a footprint. Its object has a mesh renderer with the material to copy.
class FootprintSurface final : public engine::Component {
public:
    /// Fills the ring with the vertices of the earth's own grid, so that it bends as the earth does. For any thread.
    /// Given less than the whole globe, it fills only a box of the map round that ground, and keeps the bounds of the
    /// whole; but all of a ring round a pole.
    static MeshBuilder buildMesh(const model::Polygon& polygon, int level, int tesselationCount,
                                 const utils::GlobeCap& ground = {});
    /// The same at each level of detail that needs a mesh of its own, finest first.
    static std::vector<SurfaceLevel> buildMeshes(const model::Polygon& polygon, int level, int tesselationCount);
    /// The outline at each of those levels, and the coarsest filled.
    static SurfaceLevels buildLevels(const model::Polygon& polygon, int level, int tesselationCount);
    /// From longitudes and latitudes to the globe.
    static MeshBuilder convertMesh(const engine::Triangulation& triangulation);

    void setup(const MeshBuilder& meshBuilder, engine::Color color);
    /// Draws the level that the camera's distance needs, filling each finer one only while it is near enough.
    void setup(const SurfaceLevels& levels, engine::Color color);

private:
    /// An outline already simplified.
    static MeshBuilder fill(const model::Polygon& outline, int level, int tesselationCount,
                            const utils::GlobeCap& ground);
    void show(std::vector<utils::MeshLevel> levels, engine::Color color);
};

}  // namespace kav::view::orbitalPage::footprints
