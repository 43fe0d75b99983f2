/*
 * Draws a footprint's outline as lines on the globe, in several levels of detail. getTask has
 * createLinesMeshes check the polygons and compute the globe points of each level on a worker;
 * setLinesMesh then passes them to the object's LineMesh and MeshLevels on the UI thread. The
 * coarsest level becomes a mesh there and then, while the finer ones stay lists of points, each
 * behind a function that cuts them to the ground it is given and builds a mesh.
 */
#include "view/globe/footprints/footprint_lines_view.h"

#include <glm/geometric.hpp>

#include "async/run_on_ui_thread.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "services/geometry/line_levels.h"
#include "services/geometry/line_simplifier.h"
#include "view/globe/footprints/footprint_surface.h"
#include "view/globe/lines/line_meshes.h"
#include "view/globe/lines/mesh_levels.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage::footprints {

using namespace halcyra::async;
using utils::LineMeshBuilder;

namespace {

/// Leaves out the stretches that go there and back along one line of the globe, such as the meridian by which a ring
/// round a pole is closed on the map: they bound nothing.
std::vector<engine::Vector3> withoutBacktracks(const std::vector<engine::Vector3>& points) {
    constexpr float SAME = 1e-5f;  // In globe radii: some 60 m.
    const auto same = [](const engine::Vector3& a, const engine::Vector3& b) { return glm::distance(a, b) < SAME; };
    std::vector<engine::Vector3> kept;
    kept.reserve(points.size());
    for (const engine::Vector3& point : points) {
        if (!kept.empty() && same(kept.back(), point)) continue;
        // The point before the last has come up again, so the last was the tip of a detour and
        // goes. A longer stretch is undone point by point: A B C B A grows to A B C, then shrinks
        // to A B and to A. A closed ring A B C A stays whole, as its final A is compared with C
        // and B only.
        if (kept.size() >= 2 && same(kept[kept.size() - 2], point))
            kept.pop_back();
        else
            kept.push_back(point);
    }
    return kept;
}

engine::Bounds boundsOf(const std::vector<std::vector<engine::Vector3>>& lines) {
    std::vector<engine::Vector3> corners;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        const engine::Bounds bounds = engine::Bounds::around(line);
        corners.insert(corners.end(), {bounds.min, bounds.max});
    }
    return engine::Bounds::around(corners);
}

}  // namespace

TaskPtr<> FootprintLinesView::getTask(const model::FootprintPtr& footprint) {
    // Shared, so that the lists can leave the finished task for the meshes.
    using Built = std::shared_ptr<OutlineLevels>;
    // The worker's function holds its own pointer to the footprint and touches no member of the
    // view.
    return RunOnUIThreadHelper::continueOnUIThreadWith(
        std::make_shared<ThreadedTask<Built>>(
            [footprint] { return std::make_shared<OutlineLevels>(createLinesMeshes(*footprint)); }),
        *this, [this](const Built& levels) { setLinesMesh(std::move(*levels)); });
}

void FootprintLinesView::setLinesMesh(OutlineLevels&& levels) {
    std::vector<utils::MeshLevel> meshes;
    for (OutlineLevel& level : levels.levels) {
        // Shared and const, so that the function below can build from the same points for one
        // ground after another.
        const auto lines = std::make_shared<const std::vector<std::vector<engine::Vector3>>>(std::move(level.lines));
        meshes.push_back({level.level, nullptr,
                          [lines](const utils::GlobeCap& around) {
                              auto mesh = builderOf(within(*lines, around)).buildMesh({.readable = false});
                              mesh->setBounds(boundsOf(*lines));
                              return mesh;
                          },
                          true});
    }
    // Puts a finished mesh of the whole outline in place of the coarsest level's function, which
    // there must be at least one level for.
    meshes.back() = {meshes.back().level, std::move(levels.coarsest).buildMesh({.readable = false})};
    const auto material = core::required(_lineMaterial, "The outline's material").copy();
    // Has to come before setLevels, which is given the list of meshes by move.
    object().get<utils::LineMesh>().setup(meshes.back().mesh, material, _lineWidth.getLineWidth());
    utils::MeshLevels::of(object()).setLevels(std::move(meshes));
}

std::vector<std::vector<engine::Vector3>> FootprintLinesView::within(
    const std::vector<std::vector<engine::Vector3>>& lines, const utils::GlobeCap& around) {
    if (around.whole()) return lines;
    std::vector<std::vector<engine::Vector3>> kept;
    for (const auto& line : lines) {
        // Each stretch that has a point on the ground, with the points on either side, so that its ends reach out.
        size_t begin = 0;
        while (begin < line.size()) {
            while (begin < line.size() && !around.holds(line[begin])) ++begin;
            if (begin == line.size()) break;
            size_t end = begin;
            while (end < line.size() && around.holds(line[end])) ++end;
            // With points 3 to 5 on the ground, begin is 3 and end is 6, and the piece runs from
            // point 2 to point 6. The first and last points of a line have no neighbour beyond
            // them, hence the two limits. A lone point off the ground between two stretches goes
            // into both.
            kept.emplace_back(line.begin() + static_cast<std::ptrdiff_t>(begin > 0 ? begin - 1 : 0),
                              line.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, line.size())));
            begin = end;
        }
    }
    return kept;
}

LineMeshBuilder FootprintLinesView::createLinesMesh(const model::Footprint& footprint) {
    std::vector<std::vector<engine::Vector3>> lines;
    for (const model::Polygon& polygon : footprint.features.at(0).geometry.polygons)
        lines.push_back(createPolygon(polygon));
    return builderOf(lines);
}

OutlineLevels FootprintLinesView::createLinesMeshes(const model::Footprint& footprint) {
    const auto& polygons = footprint.features.at(0).geometry.polygons;
    // One ring off the globe throws here, before any level is computed.
    for (const model::Polygon& polygon : polygons) requireOnGlobe(polygon);
    OutlineLevels levels;
    for (const kav::utils::LinesAtLevel& level : kav::utils::LineLevels::levelsOf(polygons)) {
        std::vector<std::vector<engine::Vector3>> lines;
        for (const auto& line : level.lines) lines.push_back(pointsOf(line));
        levels.levels.push_back({level.level, std::move(lines)});
    }
    levels.coarsest = builderOf(levels.levels.back().lines);
    return levels;
}

std::vector<engine::Vector3> FootprintLinesView::createPolygon(const model::Polygon& polygon) {
    requireOnGlobe(polygon);
    return pointsOf(kav::utils::LineSimplifier::simplify(polygon.coordinates));
}

// Backtracks are looked for on the globe rather than on the map, because there 180° east and west
// are one meridian and all longitudes at a pole are one point.
std::vector<engine::Vector3> FootprintLinesView::pointsOf(std::span<const model::Coordinate> line) {
    return withoutBacktracks(utils::surfacePoints(line));
}

LineMeshBuilder FootprintLinesView::builderOf(const std::vector<std::vector<engine::Vector3>>& lines) {
    size_t count = 0;
    for (const auto& line : lines) count += line.size();
    LineMeshBuilder builder(static_cast<int>(count));
    for (const auto& line : lines) builder.addPoints(line);
    return builder;
}

engine::Vector3 FootprintLinesView::createPoint(model::Coordinate coordinate) {
    return utils::CoordinateToWorldConverter::createPoint(coordinate);
}

}  // namespace kav::view::orbitalPage::footprints
