// What a footprint's outline and filled surface cost to build, at every level of detail, as its points grow: each
// should grow with them alone.
// The second argument makes the ring ragged, so that every point of it is drawn.

#include <benchmark/benchmark.h>

#include "lobed_ring.h"
#include "view/globe/footprints/footprint_lines_view.h"
#include "view/globe/footprints/footprint_surface.h"

namespace {

using namespace kav;
using view::orbitalPage::footprints::FootprintLinesView;
using view::orbitalPage::footprints::FootprintSurface;

/// The globe's own tiling.
constexpr int LEVEL = 3;
constexpr int TESSELATION = 8;

model::Footprint lobedFootprint(const benchmark::State& state) {
    model::KAVFeature feature;
    feature.geometry.polygons.emplace_back(
        benchmarks::lobedRing(static_cast<int>(state.range(0)), state.range(1) != 0));
    feature.properties.largest_footprint.push_back({"0"});
    model::Footprint footprint;
    footprint.features.push_back(std::move(feature));
    return footprint;
}

void outline(benchmark::State& state) {
    const model::Footprint footprint = lobedFootprint(state);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(FootprintLinesView::createLinesMeshes(footprint));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(outline)->ArgsProduct({{20'000, 200'000}, {0, 1}})->Unit(benchmark::kMillisecond);

void surface(benchmark::State& state) {
    const model::Footprint footprint = lobedFootprint(state);
    const model::Polygon& ring = footprint.features[0].geometry.polygons[0];
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(FootprintSurface::buildMeshes(ring, LEVEL, TESSELATION));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(surface)->ArgsProduct({{20'000, 200'000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
