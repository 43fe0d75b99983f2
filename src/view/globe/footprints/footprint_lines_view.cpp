#include "view/globe/footprints/footprint_lines_view.h"

#include <glm/geometric.hpp>

#include "async/run_on_ui_thread.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "services/geometry/line_simplifier.h"
#include "view/globe/footprints/footprint_surface.h"
#include "view/globe/lines/line_meshes.h"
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
        if (kept.size() >= 2 && same(kept[kept.size() - 2], point))
            kept.pop_back();
        else
            kept.push_back(point);
    }
    return kept;
}

}  // namespace

TaskPtr<> FootprintLinesView::getTask(const model::FootprintPtr& footprint) {
    // Shared, so that the builder's lists can leave the finished task for the mesh.
    using Built = std::shared_ptr<LineMeshBuilder>;
    return RunOnUIThreadHelper::continueOnUIThreadWith(
        std::make_shared<ThreadedTask<Built>>(
            [footprint] { return std::make_shared<LineMeshBuilder>(createLinesMesh(*footprint)); }),
        *this, [this](const Built& builder) { setLinesMesh(std::move(*builder)); });
}

void FootprintLinesView::setLinesMesh(LineMeshBuilder&& lineMeshBuilder) {
    const auto material = core::required(_lineMaterial, "The outline's material").copy();
    object().get<utils::LineMesh>().setup(std::move(lineMeshBuilder), material, _lineWidth.getLineWidth());
}

LineMeshBuilder FootprintLinesView::createLinesMesh(const model::Footprint& footprint) {
    std::vector<std::vector<engine::Vector3>> lines;
    size_t count = 0;
    for (const model::Polygon& polygon : footprint.features.at(0).geometry.polygons)
        count += lines.emplace_back(createPolygon(polygon)).size();
    LineMeshBuilder builder(static_cast<int>(count));
    for (const auto& line : lines) builder.addPoints(line);
    return builder;
}

std::vector<engine::Vector3> FootprintLinesView::createPolygon(const model::Polygon& polygon) {
    requireOnGlobe(polygon);
    return withoutBacktracks(utils::surfacePoints(kav::utils::LineSimplifier::simplify(polygon.coordinates)));
}

engine::Vector3 FootprintLinesView::createPoint(model::Coordinate coordinate) {
    return utils::CoordinateToWorldConverter::createPoint(coordinate);
}

}  // namespace kav::view::orbitalPage::footprints
