/*
 * Appends four vertices and two triangles to parallel lists for each pair of neighbouring points,
 * then fills a mesh from those lists. The vertex lists must grow in step, since a vertex finds its
 * uv and direction by its position. Segments share no vertices, so separate paths can follow each
 * other in one mesh with nothing drawn between them.
 */
#include "view/globe/lines/line_mesh_builders.h"

#include <glm/geometric.hpp>

#include <limits>
#include <utility>

#include "engine/render/mesh.h"

namespace kav::view::utils {

using engine::Vector3;

namespace {

// Counts points, while each segment adds four vertices, so an accepted list may end above the
// limit: 64,000 vertices and 500 points pass and end at 65,996.
bool isFull(size_t vertexCount, size_t pointsOffered) {
    return vertexCount + pointsOffered >= MAX_BUILDER_VERTICES;
}

template <class... Channels>
void reserveQuads(size_t count, std::vector<int>& indices, Channels&... channels) {
    indices.reserve(6 * count);
    (channels.reserve(4 * count), ...);
}

}  // namespace

LineMeshBuilder::LineMeshBuilder(int segmentCount) {
    reserveQuads(segmentCount, _indices, _vertices, _uvs, _segmentAxis);
}

bool LineMeshBuilder::addPoints(std::span<const Vector3> points) {
    if (isFull(_vertices.size(), points.size())) return false;
    append(points);
    return true;
}

void LineMeshBuilder::append(std::span<const Vector3> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3& from = points[i - 1];
        const Vector3& to = points[i];
        // Read before the insertion, as the indices count from the first of the four new vertices.
        const int k = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), {from, to, to, from});
        _uvs.insert(_uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        _segmentAxis.insert(_segmentAxis.end(), 4, engine::normalized(to - from));
        _indices.insert(_indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
}

std::shared_ptr<engine::Mesh> LineMeshBuilder::buildMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    populateMesh(*mesh);
    return mesh;
}

std::shared_ptr<engine::Mesh> LineMeshBuilder::buildMesh(engine::MeshOptions options) && {
    auto mesh = std::make_shared<engine::Mesh>(options);
    // Exchanging, unlike a bare move, guarantees empty lists, so the builder can be filled again
    // from vertex 0.
    mesh->setVertices(std::exchange(_vertices, {}));
    mesh->setUv(std::exchange(_uvs, {}));
    mesh->setNormals(std::exchange(_segmentAxis, {}));
    mesh->setTriangles(std::exchange(_indices, {}));
    return mesh;
}

void LineMeshBuilder::populateMesh(engine::Mesh& mesh) const {
    mesh.setVertices(_vertices);
    mesh.setUv(_uvs);
    mesh.setNormals(_segmentAxis);
    mesh.setTriangles(_indices);
}

StripMeshBuilder::StripMeshBuilder(int segmentCount) {
    reserveQuads(segmentCount, _indices, _vertices, _uvs);
}

bool StripMeshBuilder::addPoints(std::span<const Vector3> points, float width) {
    if (points.size() < 2 || isFull(_vertices.size(), points.size())) return false;

    Vector3 right = computeRight(points[0], points[1]) * width;
    float u = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3& from = points[i - 1];
        const Vector3& to = points[i];
        // The offset at a joint comes from the step that leaves it and serves both segments, so
        // the ribbon has no gap at a bend. The last point has no such step and keeps the offset
        // before it.
        const Vector3 nextRight = i + 1 < points.size() ? computeRight(to, points[i + 1]) * width : right;
        // Measured in widths, so the texture keeps its proportions however long the segments are:
        // a step of 0.1 at width 0.02 adds 5. The width must not be zero.
        const float nextU = u + glm::distance(from, to) / width;
        const int c = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), {from + right, from - right, to + nextRight, to - nextRight});
        _uvs.insert(_uvs.end(), {{u, 1}, {u, 0}, {nextU, 1}, {nextU, 0}});
        _indices.insert(_indices.end(), {c, c + 1, c + 2, c + 2, c + 1, c + 3});
        right = nextRight;
        u = nextU;
    }
    return true;
}

Vector3 StripMeshBuilder::computeRight(const Vector3& currentPoint, const Vector3& nextPoint) {
    // Perpendicular to both the step and the radius, so it lies along the ground: a step (1, 0, 0)
    // from (0, 0, 1) gives (0, -1, 0).
    const Vector3 right = glm::cross(nextPoint - currentPoint, currentPoint);
    // Normalising a zero vector would give NaN vertices; a repeated point ends here too.
    return glm::dot(right, right) > std::numeric_limits<float>::denorm_min() ? glm::normalize(right) : Vector3(0);
}

std::shared_ptr<engine::Mesh> StripMeshBuilder::buildMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(_vertices);
    mesh->setUv(_uvs);
    mesh->setTriangles(_indices);
    return mesh;
}

}  // namespace kav::view::utils
