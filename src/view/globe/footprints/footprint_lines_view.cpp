#include "view/globe/footprints/footprint_lines_view.h"

#include "async/run_on_ui_thread.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "view/globe/footprints/footprint_surface.h"
#include "view/globe/lines/line_meshes.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage::footprints {

using namespace halcyra::async;
using utils::LineMeshBuilder;

TaskPtr<> FootprintLinesView::getTask(const model::FootprintPtr& footprint) {
    return RunOnUIThreadHelper::continueOnUIThreadWith(
        std::make_shared<ThreadedTask<LineMeshBuilder>>([footprint] { return createLinesMesh(*footprint); }), *this,
        [this](const LineMeshBuilder& builder) { setLinesMesh(builder); });
}

void FootprintLinesView::setLinesMesh(const LineMeshBuilder& lineMeshBuilder) {
    const auto material = core::required(_lineMaterial, "The outline's material").copy();
    object().get<utils::LineMesh>().setup(lineMeshBuilder, material, _lineWidth.getLineWidth());
}

LineMeshBuilder FootprintLinesView::createLinesMesh(const model::Footprint& footprint) {
    LineMeshBuilder builder = createLineMeshBuilder(footprint);
    createLines(footprint.features.at(0), builder);
    return builder;
}

LineMeshBuilder FootprintLinesView::createLineMeshBuilder(const model::Footprint& footprint) {
    size_t count = 0;
    for (const model::KAVFeature& feature : footprint.features)
        for (const model::Polygon& polygon : feature.geometry.polygons) count += polygon.coordinates.size();
    return LineMeshBuilder(static_cast<int>(count));
}

void FootprintLinesView::createLines(const model::KAVFeature& feature, LineMeshBuilder& lineMeshBuilder) {
    for (const model::Polygon& polygon : feature.geometry.polygons) createPolygon(polygon, lineMeshBuilder);
}

void FootprintLinesView::createPolygon(const model::Polygon& polygon, LineMeshBuilder& lineMeshBuilder) {
    requireOnGlobe(polygon);
    lineMeshBuilder.addPoints(utils::surfacePoints(polygon.coordinates));
}

engine::Vector3 FootprintLinesView::createPoint(model::Coordinate coordinate) {
    return utils::CoordinateToWorldConverter::createPoint(coordinate);
}

}  // namespace kav::view::orbitalPage::footprints
