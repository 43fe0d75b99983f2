/*
 * Stores the channels of a mesh and checks that they fit together. Each channel setter goes
 * through replace, which also resets the uploaded state, so that no old buffers stay in use beside
 * new content. dropChannels frees the memory of a mesh that is not readable, after which only the
 * index count and bounds still describe it.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "core/errors.h"

namespace engine {

template <class Channel>
void Mesh::replace(Channel& channel, Channel& content) {
    channel = std::move(content);
    _gpu = {};
    markChanged();
}

void Mesh::requireReadable() const {
    if (!isReadable()) throw core::InvalidOperationError("The mesh is not readable");
}

void Mesh::dropChannels() const {
    if (isReadable()) return;
    // Swapped out, so that their memory goes too.
    std::vector<Vector3>().swap(_vertices);
    std::vector<Vector3>().swap(_normals);
    std::vector<Vector4>().swap(_tangents);
    std::vector<Vector2>().swap(_uv);
    std::vector<Vector2>().swap(_uv2);
    std::vector<int>().swap(_triangles);
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    replace(_vertices, vertices);
    // This overwrites bounds given earlier, so setBounds must come after setVertices.
    _bounds = Bounds::around(_vertices);
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    replace(_normals, normals);
}

void Mesh::setTangents(std::vector<Vector4> tangents) {
    replace(_tangents, tangents);
}

void Mesh::setUv(std::vector<Vector2> uv) {
    replace(_uv, uv);
}

void Mesh::setUv2(std::vector<Vector2> uv2) {
    replace(_uv2, uv2);
}

void Mesh::setTriangles(std::vector<int> triangles) {
    replace(_triangles, triangles);
    // Kept apart from the list, since dropChannels may empty that.
    _indexCount = _triangles.size();
}

// With 4 vertices, normals may number 0 or 4 but not 3, and the indices 0, 1, 2, 2, 3, 0 pass,
// while an index of 4 fails.
bool Mesh::isConsistent() const {
    const size_t count = _vertices.size();
    for (const size_t size : {_normals.size(), _tangents.size(), _uv.size(), _uv2.size()})
        if (size != 0 && size != count) return false;
    return _triangles.size() % 3 == 0 && std::all_of(_triangles.begin(), _triangles.end(), [count](int index) {
               return index >= 0 && static_cast<size_t>(index) < count;
           });
}

}  // namespace engine
