#include "view/globe/footprints/footprint_surface.h"

#include <glm/common.hpp>

#include <cmath>

#include "core/errors.h"
#include "engine/geometry/triangulation.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "services/geometry/footprint_utils.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage::footprints {

using engine::Vector2;
using kav::utils::FootprintUtils;

namespace {

/// A ring that jumps between 180° east and west runs on past 180° instead. One that goes right round the world, as a
/// belt or a polar cap does, stays as it is.
model::Polygon withoutJumps(const model::Polygon& polygon) {
    model::Polygon joined = polygon;
    auto& points = joined.coordinates;
    bool hasWidth = false;
    for (size_t i = 1; i < points.size(); ++i) {
        points[i].longitude -= 360 * std::rint((points[i].longitude - points[i - 1].longitude) / 360);
        if (!utils::isOnGlobe(points[i])) return polygon;
        hasWidth = hasWidth || points[i].longitude != points[0].longitude;
    }
    return hasWidth && std::abs(points.back().longitude - points.front().longitude) <= 180 ? joined : polygon;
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

std::shared_ptr<engine::Mesh> MeshBuilder::createMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    populateMesh(*mesh);
    return mesh;
}

void MeshBuilder::populateMesh(engine::Mesh& mesh) const {
    mesh.setVertices(vertices);
    if (uvs) mesh.setUv(*uvs);
    mesh.setTriangles(indices);
}

MeshBuilder FootprintSurface::buildMesh(const model::Polygon& polygon, int level, int tesselationCount) {
    requireOnGlobe(polygon);
    const model::Polygon joined = withoutJumps(polygon);
    std::vector<Vector2> ring;
    ring.reserve(joined.coordinates.size());
    for (const model::Coordinate coordinate : joined.coordinates) ring.push_back(coordinate.toVector2());

    const float step = 360 / static_cast<float>(2 << level) / static_cast<float>(tesselationCount);
    return convertMesh(engine::triangulate(ring, gridPointsInside(joined, step)));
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
    auto& renderer = object().get<engine::MeshRenderer>();
    renderer.setMesh(meshBuilder.createMesh());
    renderer.setMaterial(core::required(renderer.material(), "The surface's material").copy());
    renderer.material()->setColor(color);
}

}  // namespace kav::view::orbitalPage::footprints
