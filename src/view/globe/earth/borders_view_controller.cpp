/*
 * Reads border segments from a binary resource and turns them into line meshes that hang on the
 * earth's tiles. setup() runs the whole path: readBorders() decodes and checks the bytes,
 * buildLines() sorts the segments by tile, and addLineMesh() makes the children. The lines share
 * one material, so updateColor() fades them together by changing a single colour whenever the
 * camera moves.
 */
#include "view/globe/earth/borders_view_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "view/globe/camera/camera_moved_notifier.h"
#include "view/globe/earth/earth_sector.h"
#include "view/globe/earth/earth_view.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage::earth {

using model::Coordinate;
using murvane::engine::utils::SceneObjectUtils;
using utils::CoordinateToWorldConverter;
using utils::LineMeshBuilder;

namespace {

// Takes a 4-byte value off the front of the view, so successive calls walk through the file. The
// bits are put together lowest byte first, whatever the byte order of the machine: 00 00 80 3F
// becomes 0x3F800000, the float 1. The cast to an unsigned byte keeps bytes above 7F from
// spreading their sign into the higher bits.
template <class T>
T take(std::string_view& bytes) {
    if (bytes.size() < sizeof(T)) throw core::FormatError("The borders file ends too early");
    std::uint32_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    bytes.remove_prefix(sizeof(T));
    return std::bit_cast<T>(bits);
}

Coordinate takeCoordinate(std::string_view& bytes) {
    const auto longitude = take<float>(bytes);
    return {longitude, take<float>(bytes)};
}

// A start must have a tile. Latitude 90 is refused because its row would be one past the last,
// while longitude 180 passes because buildLines() wraps its column. NaN fails the comparisons too.
bool liesInATile(Coordinate place) {
    return std::abs(place.longitude) <= 180 && place.latitude >= -90 && place.latitude < 90;
}

}  // namespace

std::vector<BorderSegment> readBorders(std::string_view bytes) {
    std::vector<BorderSegment> segments;
    // A count of zero or less gives an empty list, and one larger than the file ends in the
    // FormatError of take().
    for (auto count = take<std::int32_t>(bytes); count > 0; --count) {
        // Braces evaluate their parts from left to right, which keeps the start ahead of the end
        // as in the file; function arguments would have no such order.
        const BorderSegment segment{takeCoordinate(bytes), takeCoordinate(bytes)};
        if (!liesInATile(segment.from) || !utils::isOnGlobe(segment.to))
            throw core::FormatError(fmt::format("Border segment {} lies off the map", segments.size()));
        segments.push_back(segment);
    }
    return segments;
}

void BordersViewController::setup(const EarthView& earthView, camera::CameraMovedNotifier& cameraMovedNotifier) {
    // The copy keeps the fading out of the material that was passed in. It has to come before
    // buildLines(), which gives it to the lines, and updateColor() comes last because it switches
    // on the renderers collected there.
    _bordersMaterial = core::required(_bordersMaterial, "The borders' material").copy();
    cameraMovedNotifier.cameraMoved.add(this, &BordersViewController::updateColor);
    buildLines(earthView, readBorders(engine::resources().read(_borders)));
    updateColor(cameraMovedNotifier);
}

void BordersViewController::buildLines(const EarthView& earthView, const std::vector<BorderSegment>& segments) {
    const int columns = earthView.getSectorCountInWidth();
    const int rows = earthView.getSectorCountInHeight();
    const double tileDegrees = 180.0 / rows;
    std::vector<std::vector<LineMeshBuilder>> builders(columns, std::vector<LineMeshBuilder>(rows));

    for (const auto& [from, to] : segments) {
        // With 4 rows and 8 columns a tile spans 45 degrees: longitude 10 and latitude 50 fall in
        // column 4, row 3. Longitude 180 gives 8, which wraps to column 0, the same meridian as
        // -180.
        const int x = static_cast<int>((from.longitude + 180.0) / tileDegrees) % columns;
        const int y = static_cast<int>((from.latitude + 90.0) / tileDegrees);
        // When a builder refuses the points, its lines become a mesh of their own, an empty
        // builder takes its place and the same points are offered again. A tile can therefore have
        // several line meshes.
        const std::array points{CoordinateToWorldConverter::createPoint(from),
                                CoordinateToWorldConverter::createPoint(to)};
        while (!builders[x][y].addPoints(points)) addLineMesh(earthView, x, y, std::exchange(builders[x][y], {}));
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) addLineMesh(earthView, x, y, builders[x][y]);
}

void BordersViewController::addLineMesh(const EarthView& earthView, int x, int y, const LineMeshBuilder& builder) {
    auto& line = SceneObjectUtils::addChild<utils::LineMesh>(earthView.getSector(x, y).object(),
                                                             fmt::format("bordersSector {}x{}", x, y));
    line.setup(builder, _bordersMaterial, _lineWidth.getLineWidth());
    // Lines start switched off, as updateColor() relies on all the renderers in the list being in
    // the same state. An empty mesh stays out of the list and so stays off.
    line.renderer().setEnabled(false);
    if (!line.renderer().mesh()->triangles().empty()) _renderers.emplace_back(line.renderer());
}

void BordersViewController::updateColor(const camera::CameraMovedNotifier& camera) {
    const float zoom = camera.zoomLevel();
    // With the default levels, zoom 0.6 gives half of the line colour's own alpha.
    const float strength = zoom >= _bordersFullVisibilityZoomLevel
                               ? 1
                               : engine::inverseLerp(_bordersInvisbleZoomLevel, _bordersFullVisibilityZoomLevel, zoom);
    _bordersMaterial->setColor(_lineColor.withAlpha(_lineColor.a * strength));

    // Thousands of transparent lines would cost as much to draw as visible ones.
    const bool shown = strength > 0;
    // The renderers are switched together, so the first one speaks for all, and most camera moves
    // end here without a walk through the list.
    if (_renderers.empty() || _renderers.front()->enabled() == shown) return;
    for (const auto& renderer : _renderers) renderer->setEnabled(shown);
}

}  // namespace kav::view::orbitalPage::earth
