// What the earth's tiles cost to tell which of them are in sight, at each move of a camera that turns around the globe,
// from the farthest view and from the nearest, each tile with a border line on it.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/earth/earth_sector.h"

namespace {

using namespace kav::view::orbitalPage::earth;
using engine::Vector3;
using kav::view::utils::CoordinateToWorldConverter;

/// The globe's own tiling: tiles of 22.5 degrees.
constexpr int LEVEL = 3;
constexpr int TESSELATION = 8;
constexpr float TILE_DEGREES = 22.5f;

EarthSector& addTile(engine::SceneObject& globe, int tx, int ty) {
    engine::SceneObject& object = globe.addChild("sector");
    object.add<engine::MeshRenderer>();
    auto& geometry = object.add<EarthSectorGeometry>({std::make_shared<engine::Material>(engine::Shader{"earth"})});
    auto& tile = object.add<EarthSector>({._geometry = geometry});
    tile.setup(LEVEL, tx, ty, TESSELATION);

    std::vector<Vector3> border;
    for (int point = 0; point < 60; ++point)
        border.push_back(CoordinateToWorldConverter::createPoint(tx * TILE_DEGREES - 180 + point * 0.37f,
                                                                 ty * TILE_DEGREES - 90 + TILE_DEGREES / 2));
    auto line = std::make_shared<engine::Mesh>();
    line->setVertices(border);
    object.addChild("borders").add<engine::MeshRenderer>({._mesh = line});
    return tile;
}

void tilesInSight(benchmark::State& state) {
    engine::Engine engine({});
    std::vector<EarthSector*> tiles;
    for (int ty = 0; ty < 1 << LEVEL; ++ty)
        for (int tx = 0; tx < 2 << LEVEL; ++tx) tiles.push_back(&addTile(engine.root(), tx, ty));

    const float distance = static_cast<float>(state.range(0)) / 100;
    float longitude = 0;
    for ([[maybe_unused]] auto iteration : state) {
        longitude = longitude >= 180 ? -180 : longitude + 0.7f;
        const Vector3 eye = CoordinateToWorldConverter::createPoint(longitude, 20) * distance;
        for (EarthSector* tile : tiles) tile->updateVisibility(-eye / distance, eye);
    }
}
BENCHMARK(tilesInSight)->ArgName("radii_x100")->Arg(300)->Arg(115)->Unit(benchmark::kMicrosecond);

}  // namespace
