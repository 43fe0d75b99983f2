/*
 * Draws a closed line at zero latitude from the values given at construction. Separately, it ties
 * the object's active state to the satellite display mode; the two parts share no state.
 */
#include "view/globe/earth/orbit_ring.h"

#include "engine/scene/scene_object.h"
#include "services/markers/static_markers_service.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/lines/line_mesh_builders.h"

namespace kav::view::orbitalPage::earth {

using services::staticMarkers::StaticMarkersService;

void OrbitRing::describe(tarvo::Description<OrbitRing>& type) {
    type.injectionMethod<OrbitRing, StaticMarkersService&>(&OrbitRing::setup, "staticMarkersService");
}

void OrbitRing::setup(StaticMarkersService& staticMarkersService) {
    using Mode = StaticMarkersService::SatelliteDisplayMode;
    const auto follow = [this](Mode mode) { object().setActive(mode == Mode::SATELLITES_3D); };
    staticMarkersService.satelliteDisplayModeChanged.add(this, follow);
    // The handler runs only on later changes, so the mode in force now is applied by hand.
    follow(staticMarkersService.satelliteDisplayMode());
}

void OrbitRing::setupLine() {
    // There is one point more than there are segments, which closes the line: 4 segments give
    // longitudes 0, 90, 180, 270 and 360.
    std::vector<engine::Vector3> points{{_orbitDistance, 0, 0}};
    for (int i = 1; i <= _segmentCount; ++i) {
        const float longitude = 360 * static_cast<float>(i) / static_cast<float>(_segmentCount);
        points.push_back(utils::CoordinateToWorldConverter::createPoint(longitude, 0) * _orbitDistance);
    }
    utils::LineMeshBuilder builder(_segmentCount);
    builder.addPoints(points);
    _lineMesh->setup(builder, _material, _lineWidth.getLineWidth());
}

}  // namespace kav::view::orbitalPage::earth
