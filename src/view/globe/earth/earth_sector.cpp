/*
 * Makes the tiles of the globe and decides which of them are shown. EarthSector::setup() has
 * EarthSectorGeometry build the mesh and material, then derives from that mesh the data for its
 * horizon test. As the camera moves, updateVisibility() tests the tile, fetches its textures if it
 * is to be shown and switches its object on or off. Hiding a tile leaves its textures in place;
 * they go only through releaseTextures(), which refuses while the tile is active.
 */
#include "view/globe/earth/earth_sector.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "core/errors.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "view/globe/coordinate_to_world_converter.h"

namespace kav::view::orbitalPage::earth {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

/// `place` is in tiles from the map's south-west corner, so neighbours compute their common edge alike.
Vector3 gridPoint(int level, Vector2 place) {
    // At level 2 a tile spans PI / 4, so place (4, 2) comes to longitude 0 and latitude 0, the
    // point on +x.
    const Vector2 radians = place * (engine::PI / static_cast<float>(1 << level)) - Vector2(engine::PI, engine::PI / 2);
    return utils::CoordinateToWorldConverter::createPointRad(radians.x, radians.y);
}

std::vector<int> gridTriangles(int quads) {
    std::vector<int> triangles;
    for (int j = 0; j < quads; ++j)
        for (int i = 0; i < quads; ++i) {
            // Points lie row by row, quads + 1 to a row, and b is the south-west corner of its
            // quad. With 2 quads a side, b = 0 gives the triangles 0, 4, 1 and 0, 3, 4, which
            // share the diagonal.
            const int b = j * (quads + 1) + i;
            triangles.insert(triangles.end(), {b, b + quads + 2, b + 1, b, b + quads + 1, b + quads + 2});
        }
    return triangles;
}

/// The direction in which u grows; w tells on which side of it v does.
std::vector<Vector4> tangentsOf(const Mesh& mesh) {
    const auto& points = mesh.vertices();
    const auto& indices = mesh.triangles();
    std::vector<Vector3> alongU(points.size(), Vector3(0));
    std::vector<Vector3> alongV(points.size(), Vector3(0));
    // Each triangle adds its directions to its three corners, so a point shared by several
    // triangles ends up with their sum, which is normalized at the end.
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 x1 = points[indices[i + 1]] - points[indices[i]];
        const Vector3 x2 = points[indices[i + 2]] - points[indices[i]];
        const Vector2 c1 = mesh.uv()[indices[i + 1]] - mesh.uv()[indices[i]];
        const Vector2 c2 = mesh.uv()[indices[i + 2]] - mesh.uv()[indices[i]];
        // Solves the triangle's two edges for the directions of u and v. With 2 quads a side the
        // first triangle has c1 = (0.5, 0.5) and c2 = (0.5, 0), so r is -4 and the u direction is
        // 2 * x2, the southern edge per unit of u. The divisor depends on uv alone, so it isn't
        // zero even where points meet at a pole.
        const float r = 1 / (c1.x * c2.y - c2.x * c1.y);
        for (size_t corner = i; corner < i + 3; ++corner) {
            alongU[indices[corner]] += (x1 * c2.y - x2 * c1.y) * r;
            alongV[indices[corner]] += (x2 * c1.x - x1 * c2.x) * r;
        }
    }

    std::vector<Vector4> tangents;
    tangents.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& normal = mesh.normals()[i];
        const Vector3& s = alongU[i];
        // Taking away the part along the normal leaves a tangent that lies flat on the surface. At
        // longitude 0 on the equator the normal is +x, u grows along +z and v along +y; the cross
        // product is -y, so w is -1.
        tangents.emplace_back(engine::normalized(s - normal * glm::dot(normal, s)),
                              glm::dot(glm::cross(normal, s), alongV[i]) < 0 ? -1 : 1);
    }
    return tangents;
}

std::shared_ptr<Mesh> tileMesh(int level, Vector2 corner, int quads) {
    std::vector<Vector3> points;
    std::vector<Vector2> uv;
    for (int j = 0; j <= quads; ++j)
        for (int i = 0; i <= quads; ++i) {
            uv.push_back(Vector2(i, j) / static_cast<float>(quads));
            // The uv pair doubles as the offset within the tile, since both run from 0 to 1 across
            // it.
            points.push_back(gridPoint(level, corner + uv.back()));
        }

    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(points);
    mesh->setUv(std::move(uv));
    // On a unit sphere round the origin a point is its own normal. The vertices were copied from
    // the list above, so it can be moved from here.
    mesh->setNormals(std::move(points));
    mesh->setTriangles(gridTriangles(quads));
    // Must come last, because tangentsOf() reads the vertices, uv, normals and triangles back from
    // the mesh.
    mesh->setTangents(tangentsOf(*mesh));
    return mesh;
}

}  // namespace

Vector3 tileCenter(int level, int tx, int ty) {
    return gridPoint(level, Vector2(tx, ty) + 0.5f);
}

std::string tileTextureName(int level, int tx, int ty) {
    // Turns the row count round: at level 2 the southernmost row 0 is named 3, and row 3 is named
    // 0.
    return fmt::format("tx_{}_{}", tx, (1 << level) - ty - 1);
}

void EarthSectorGeometry::setup(int level, int tx, int ty, int tesselationCount) {
    const auto mesh = tileMesh(level, Vector2(tx, ty), tesselationCount);

    auto& renderer = object().get<engine::MeshRenderer>();
    renderer.setMaterial(core::required(_baseMaterial, "The earth's material").copy());
    renderer.setMesh(mesh);
    _textureName = tileTextureName(level, tx, ty);
}

void EarthSectorGeometry::takeTextures() {
    // An empty name means that setup() has not run, so there is nothing to look up yet.
    if (_texturesTaken || _textureName.empty()) return;
    engine::Material& material = *object().get<engine::MeshRenderer>().material();
    material.setMainTexture(_textureRepository.color.find(_textureName));
    material.setTexture("_Normals", _textureRepository.normal.find(_textureName));
    _texturesTaken = true;
}

void EarthSectorGeometry::releaseTextures() {
    if (!_texturesTaken) return;
    engine::Material& material = *object().get<engine::MeshRenderer>().material();
    // The material lets go of both pictures before the repository is told to forget them.
    material.setMainTexture(nullptr);
    material.setTexture("_Normals", nullptr);
    for (const TileTextures* kind : {&_textureRepository.color, &_textureRepository.normal}) kind->forget(_textureName);
    _texturesTaken = false;
}

void EarthSector::setup(int level, int tx, int ty, int tesselationCount) {
    object().setName(fmt::format("sector {}x{}", tx, ty));
    _centerNormal = tileCenter(level, tx, ty);
    // Has to precede the next line, which reads the mesh that this call gives to the renderer; the
    // geometry must therefore sit on the same object as the sector.
    _geometry->setup(level, tx, ty, tesselationCount);
    _faces = horizon::Faces(*object().get<engine::MeshRenderer>().mesh());
}

void EarthSector::updateVisibility(const Vector3& cameraForward, const Vector3& cameraPosition) {
    // With w = 0 the globe's rotation applies but not its position, as befits a direction.
    const Vector3 center(transform().localToWorld() * Vector4(_centerNormal, 0));
    // A negative product means that the tile's centre faces against the viewing direction. This
    // cheap test comes first and spares the horizon test for the tiles turned away. The eye is
    // brought into the globe's space, where the mesh points are.
    const bool shown =
        glm::dot(center, cameraForward) < 0 && isInSightFrom(transform().inverseTransformPoint(cameraPosition));
    if (shown) _geometry->takeTextures();
    object().setActive(shown);
}

bool EarthSector::releaseTextures() {
    if (object().activeSelf()) return false;
    _geometry->releaseTextures();
    return true;
}

bool EarthSector::isInSightFrom(const Vector3& eye) {
    if (_faces.faceEye(eye)) return true;
    // The borders start on the tile, but may end on the next one over the horizon.
    for (const auto& child : object().children()) {
        // Children without a renderer or a mesh have no lines to test and are passed over.
        const auto* lines = child->find<engine::MeshRenderer>();
        if (lines && lines->mesh() && horizon::risesOver(*lines->mesh(), eye)) return true;
    }
    return false;
}

void EarthSector::onCreated() {
    object().setActive(false);
}

}  // namespace kav::view::orbitalPage::earth
