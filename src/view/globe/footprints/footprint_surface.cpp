#include "view/globe/footprints/footprint_surface.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/errors.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/triangulation/triangulation.h"
#include "services/geometry/footprint_utils.h"
#include "services/geometry/line_levels.h"
#include "services/geometry/line_simplifier.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/lines/mesh_levels.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage::footprints {

using engine::Vector2;
using kav::utils::FootprintUtils;

namespace {

/// The longitude step from one point to the next, the short way round.
float eastwards(model::Coordinate from, model::Coordinate to) {
    const float step = to.longitude - from.longitude;
    return step - 360 * std::rint(step / 360);
}

/// A ring that jumps between 180° east and west runs on past 180° instead. One that goes right round the world, as a
/// belt does, stays as it is.
model::Polygon withoutJumps(const model::Polygon& polygon) {
    model::Polygon joined = polygon;
    auto& points = joined.coordinates;
    bool hasWidth = false;
    for (size_t i = 1; i < points.size(); ++i) {
        points[i].longitude = points[i - 1].longitude + eastwards(points[i - 1], points[i]);
        if (!utils::isOnGlobe(points[i])) return polygon;
        hasWidth = hasWidth || points[i].longitude != points[0].longitude;
    }
    return hasWidth && std::abs(points.back().longitude - points.front().longitude) <= 180 ? joined : polygon;
}

bool isPole(model::Coordinate coordinate) {
    return std::abs(coordinate.latitude) >= 90;
}

/// From `from` to just before `to`, in steps no longer than `step`.
void addLine(model::Coordinate from, model::Coordinate to, float step, std::vector<model::Coordinate>& points) {
    const float distance = std::max(std::abs(to.longitude - from.longitude), std::abs(to.latitude - from.latitude));
    const int pieces = std::max(1, static_cast<int>(std::ceil(distance / step)));
    for (int i = 0; i < pieces; ++i)
        points.push_back(model::Coordinate::lerp(from, to, static_cast<float>(i) / pieces));
}

/// The pole of the smaller of the two caps into which a ring that goes once round the world cuts it: the side on
/// which the ring lies along most of its way round, whatever the number of points on each stretch of it.
float smallerCapPole(const std::vector<model::Coordinate>& unwrapped, float turn) {
    double northwards = 0;  // In proportion to the south cap's area less the north cap's.
    for (size_t i = 0; i < unwrapped.size(); ++i) {
        const model::Coordinate from = unwrapped[i];
        const model::Coordinate to = unwrapped[(i + 1) % unwrapped.size()];
        const double latitude = (static_cast<double>(from.latitude) + to.latitude) / 2;
        northwards += eastwards(from, to) * std::sin(latitude * std::numbers::pi / 180);
    }
    return northwards * turn < 0 ? -90 : 90;
}

/// A ring that goes once round the world with a pole on one side, such as a circle at 75°N, on the map: it runs on
/// past 180° to its start a turn further on, and then along that meridian to the pole, along the pole back, and down
/// the first meridian. The pole is the one that the ring touches, or else that of the smaller cap. Those edges are
/// cut into steps of the grid, so that the cap bends with the globe right to its pole and its seam.
/// Points at a pole, where longitudes mean nothing, are left out of the turn.
std::optional<model::Polygon> roundPole(const model::Polygon& polygon, float step) {
    std::vector<model::Coordinate> points;
    float pole = 0;
    for (const model::Coordinate coordinate : polygon.coordinates) {
        if (isPole(coordinate))
            pole = std::copysign(90.f, coordinate.latitude);
        else
            points.push_back(coordinate);
    }
    if (points.size() < 2) return std::nullopt;
    points.front().longitude -= 360 * std::rint(points.front().longitude / 360);
    for (size_t i = 1; i < points.size(); ++i)
        points[i].longitude = points[i - 1].longitude + eastwards(points[i - 1], points[i]);
    const float turn = points.back().longitude + eastwards(points.back(), points.front()) - points.front().longitude;
    if (std::abs(std::abs(turn) - 360) > 1) return std::nullopt;

    if (pole == 0) pole = smallerCapPole(points, turn);
    const model::Coordinate start = points.front();
    const model::Coordinate end = start.withLongitudeOffset(turn);
    addLine(end, {end.longitude, pole}, step, points);
    addLine({end.longitude, pole}, {start.longitude, pole}, step, points);
    addLine({start.longitude, pole}, start, step, points);
    return model::Polygon(std::move(points));
}

/// In points and square degrees: thirty times the map. A few bytes of a document can ask for a megabyte of mesh.
constexpr float MAX_COVERAGE_SIZE = 2'000'000;

/// The lowest and the highest corner round the points that lie on the globe.
std::pair<Vector2, Vector2> boundsOf(const model::Polygon& polygon) {
    std::optional<std::pair<Vector2, Vector2>> bounds;
    for (const model::Coordinate coordinate : polygon.coordinates) {
        if (!utils::isOnGlobe(coordinate)) continue;
        const Vector2 point = coordinate.toVector2();
        const auto [min, max] = bounds.value_or(std::pair(point, point));
        bounds = {glm::min(min, point), glm::max(max, point)};
    }
    return bounds.value_or(std::pair(Vector2(0), Vector2(0)));
}

float sizeOf(const model::Polygon& polygon) {
    const auto [min, max] = boundsOf(polygon);
    return static_cast<float>(polygon.coordinates.size()) + (max.x - min.x) * (max.y - min.y);
}

std::vector<Vector2> gridPointsInside(const model::Polygon& polygon, float step) {
    std::vector<Vector2> points;
    const auto [min, max] = boundsOf(polygon);
    const std::vector<Segment> segments = FootprintUtils::segmentsOf(polygon);
    const Vector2 first = glm::ceil(min / step) * step;
    for (Vector2 point = first; point.y < max.y; point.y += step)
        for (point.x = first.x; point.x < max.x; point.x += step)
            if (FootprintUtils::IsPointInside(point.x, point.y, segments)) points.push_back(point);
    return points;
}

/// A box of the map, in longitudes and latitudes.
struct MapBox {
    Vector2 min{0};
    Vector2 max{0};

    bool holds(Vector2 point) const {
        return glm::all(glm::lessThanEqual(min, point) && glm::lessThanEqual(point, max));
    }
    bool runsAlongASide(Vector2 from, Vector2 to) const {
        for (int axis = 0; axis < 2; ++axis)
            if (from[axis] == to[axis] && (from[axis] == min[axis] || from[axis] == max[axis])) return true;
        return false;
    }
};

/// The box round the ground, where the ring lies, or none where it would reach a pole or half round the world.
std::optional<MapBox> boxAround(const utils::GlobeCap& ground, const std::vector<Vector2>& ring) {
    if (ring.empty() || ground.radians >= engine::PI / 2) return std::nullopt;
    const model::Coordinate centre = utils::CoordinateToWorldConverter::toCoordinate(ground.centre);
    const float across = std::sin(ground.radians) / std::cos(centre.latitude * engine::DEGREES_TO_RADIANS);
    const auto [west, east] = std::ranges::minmax(ring, {}, [](Vector2 point) { return point.x; });
    if (across >= 1 || east.x - west.x > 180) return std::nullopt;
    // A ring that runs on past 180° meets the box a turn round.
    const float turn = 360 * std::rint(((west.x + east.x) / 2 - centre.longitude) / 360);
    const Vector2 middle = centre.toVector2() + Vector2(turn, 0);
    const Vector2 half(std::asin(across) * engine::RADIANS_TO_DEGREES, ground.radians * engine::RADIANS_TO_DEGREES);
    return MapBox{middle - half, middle + half};
}

/// The ring where it lies on the near side of a line of the map, along `axis`. Where it leaves and comes back, it
/// runs along the line between, which bounds nothing.
std::vector<Vector2> cut(const std::vector<Vector2>& ring, int axis, float bound, float side) {
    std::vector<Vector2> kept;
    const auto inside = [&](Vector2 point) { return (point[axis] - bound) * side <= 0; };
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2 from = ring[i == 0 ? ring.size() - 1 : i - 1];
        const Vector2 to = ring[i];
        if (inside(from) != inside(to)) {
            Vector2 crossing = glm::mix(from, to, (bound - from[axis]) / (to[axis] - from[axis]));
            crossing[axis] = bound;
            kept.push_back(crossing);
        }
        if (inside(to)) kept.push_back(to);
    }
    return kept;
}

/// Along the box's sides, in steps of the grid, so that it bends with the globe there too.
std::vector<Vector2> within(std::vector<Vector2> ring, const MapBox& box, float step) {
    for (int axis = 0; axis < 2; ++axis) ring = cut(cut(ring, axis, box.min[axis], -1), axis, box.max[axis], 1);
    std::vector<Vector2> bent;
    std::vector<model::Coordinate> side;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2 from = ring[i];
        const Vector2 to = ring[(i + 1) % ring.size()];
        if (!box.runsAlongASide(from, to)) {
            bent.push_back(from);
            continue;
        }
        side.clear();
        addLine({from.x, from.y}, {to.x, to.y}, step, side);
        for (const model::Coordinate point : side) bent.push_back(point.toVector2());
    }
    return bent;
}

engine::Bounds globeBounds(const std::vector<Vector2>& ring, const std::vector<Vector2>& inner) {
    std::vector<engine::Vector3> points;
    points.reserve(ring.size() + inner.size());
    for (const auto* list : {&ring, &inner})
        for (const Vector2 point : *list)
            points.push_back(utils::CoordinateToWorldConverter::createPoint(point.x, point.y));
    return engine::Bounds::around(points);
}

}  // namespace

void requireOnGlobe(const model::Polygon& polygon) {
    for (const model::Coordinate coordinate : polygon.coordinates)
        if (!utils::isOnGlobe(coordinate))
            throw core::ArgumentError("A footprint's point lies off the globe: " + coordinate.ToString());
}

std::vector<const model::Polygon*> mainCoverageOf(const model::Footprint& footprint) {
    if (footprint.features.empty()) throw core::ArgumentError("The footprint has no feature");
    const model::KAVFeature& feature = footprint.features.front();
    std::vector<const model::Polygon*> polygons;
    float size = 0;
    for (const auto& reference : feature.properties.largest_footprint) {
        const int index = reference.getIndex();
        if (index < 0 || index >= std::ssize(feature.geometry.polygons))
            throw core::ArgumentError("The footprint has no polygon " + std::to_string(index));
        polygons.push_back(&feature.geometry.polygons[index]);
        size += sizeOf(*polygons.back());
        if (size > MAX_COVERAGE_SIZE) throw core::ArgumentError("The footprint's coverage is too large to be drawn");
    }
    return polygons;
}

MeshBuilder::MeshBuilder(int vertexCount, int triangleCount, bool useUvs)
    : vertices(vertexCount), indices(3 * static_cast<size_t>(triangleCount)) {
    if (useUvs) uvs.emplace(vertexCount);
}

std::shared_ptr<engine::Mesh> MeshBuilder::createMesh(engine::MeshOptions options) const& {
    return MeshBuilder(*this).createMesh(options);
}

std::shared_ptr<engine::Mesh> MeshBuilder::createMesh(engine::MeshOptions options) && {
    auto mesh = std::make_shared<engine::Mesh>(options);
    mesh->setVertices(std::exchange(vertices, {}));
    if (uvs) mesh->setUv(*std::exchange(uvs, std::nullopt));
    mesh->setTriangles(std::exchange(indices, {}));
    if (bounds) mesh->setBounds(*bounds);
    return mesh;
}

MeshBuilder FootprintSurface::buildMesh(const model::Polygon& polygon, int level, int tesselationCount,
                                        const utils::GlobeCap& ground) {
    requireOnGlobe(polygon);
    // The same points as the outline, which makes the edges meet.
    return fill(model::Polygon(kav::utils::LineSimplifier::simplify(polygon.coordinates)), level, tesselationCount,
                ground);
}

std::vector<SurfaceLevel> FootprintSurface::buildMeshes(const model::Polygon& polygon, int level,
                                                        int tesselationCount) {
    requireOnGlobe(polygon);
    std::vector<SurfaceLevel> levels;
    for (kav::utils::LinesAtLevel& outline : kav::utils::LineLevels::levelsOf(std::span(&polygon, 1)))
        levels.push_back(
            {outline.level, fill(model::Polygon(std::move(outline.lines.front())), level, tesselationCount, {})});
    return levels;
}

SurfaceLevels FootprintSurface::buildLevels(const model::Polygon& polygon, int level, int tesselationCount) {
    requireOnGlobe(polygon);
    SurfaceLevels levels{kav::utils::LineLevels::levelsOf(std::span(&polygon, 1)), {}, level, tesselationCount};
    levels.coarsest = fill(model::Polygon(levels.outlines.back().lines.front()), level, tesselationCount, {});
    return levels;
}

MeshBuilder FootprintSurface::fill(const model::Polygon& outline, int level, int tesselationCount,
                                   const utils::GlobeCap& ground) {
    const float step = 360 / static_cast<float>(2 << level) / static_cast<float>(tesselationCount);
    const std::optional<model::Polygon> cap = roundPole(outline, step);
    const model::Polygon plane = cap ? *cap : withoutJumps(outline);
    std::vector<Vector2> ring;
    ring.reserve(plane.coordinates.size());
    for (const model::Coordinate coordinate : plane.coordinates) ring.push_back(coordinate.toVector2());
    std::vector<Vector2> inner = gridPointsInside(plane, step);
    const std::optional<MapBox> box = cap ? std::nullopt : boxAround(ground, ring);
    if (!box) return convertMesh(engine::triangulate(ring, inner));

    // A part keeps the bounds of the whole, so that it is drawn among other surfaces as the whole would be.
    const engine::Bounds whole = globeBounds(ring, inner);
    std::erase_if(inner, [&](Vector2 point) { return !box->holds(point); });
    MeshBuilder part = convertMesh(engine::triangulate(within(std::move(ring), *box, step), inner));
    part.bounds = whole;
    return part;
}

MeshBuilder FootprintSurface::convertMesh(const engine::Triangulation& triangulation) {
    MeshBuilder builder(static_cast<int>(triangulation.vertices.size()),
                        static_cast<int>(triangulation.triangles.size()), false);
    auto vertex = builder.vertices.begin();
    for (const Vector2& point : triangulation.vertices)
        *vertex++ = utils::CoordinateToWorldConverter::createPoint(point.x, point.y);

    // Front faces are clockwise.
    auto index = builder.indices.begin();
    for (const auto& corners : triangulation.triangles)
        for (const int corner : {0, 2, 1}) *index++ = corners[corner];
    return builder;
}

void FootprintSurface::setup(const MeshBuilder& meshBuilder, engine::Color color) {
    show({{0, meshBuilder.createMesh({.readable = false})}}, color);
}

void FootprintSurface::setup(const SurfaceLevels& levels, engine::Color color) {
    // Nothing reads a surface back once it is drawn.
    std::vector<utils::MeshLevel> meshes;
    for (const kav::utils::LinesAtLevel& outline : levels.outlines) {
        const auto ring = std::make_shared<const model::Polygon>(outline.lines.front());
        meshes.push_back({outline.level, nullptr,
                          [ring, level = levels.level, count = levels.tesselationCount](const utils::GlobeCap& ground) {
                              return fill(*ring, level, count, ground).createMesh({.readable = false});
                          },
                          true});
    }
    meshes.back() = {meshes.back().level, levels.coarsest.createMesh({.readable = false})};
    show(std::move(meshes), color);
}

void FootprintSurface::show(std::vector<utils::MeshLevel> levels, engine::Color color) {
    auto& renderer = object().get<engine::MeshRenderer>();
    renderer.setMaterial(core::required(renderer.material(), "The surface's material").copy());
    renderer.material()->setColor(color);
    utils::MeshLevels::of(object()).setLevels(std::move(levels));
}

}  // namespace kav::view::orbitalPage::footprints
