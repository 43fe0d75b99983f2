#pragma once

#include <vector>

#include "engine/geometry/shapes.h"
#include "engine/render/drawn_asset.h"
#include "engine/render/gl/gpu_name.h"

namespace engine {

struct MeshOptions {
    bool readable = true;  ///< Otherwise the channels are let go once the graphics side has them.
};

/// Triangles with clockwise front faces; held by `shared_ptr`. Main thread only once it is shown.
/// A channel is empty or has one entry for each vertex. A mesh that breaks this, or has an index out of range, is not
/// drawn, with an error in the console.
class Mesh final : public DrawnAsset {
public:
    explicit Mesh(MeshOptions options = {}) : _options(options) {}

    bool isReadable() const { return _options.readable; }
    /// The channels throw InvalidOperationError unless the mesh is readable.
    const std::vector<Vector3>& vertices() const { return (requireReadable(), _vertices); }
    const std::vector<Vector3>& normals() const { return (requireReadable(), _normals); }
    const std::vector<Vector4>& tangents() const { return (requireReadable(), _tangents); }
    const std::vector<Vector2>& uv() const { return (requireReadable(), _uv); }
    const std::vector<Vector2>& uv2() const { return (requireReadable(), _uv2); }
    const std::vector<int>& triangles() const { return (requireReadable(), _triangles); }
    /// Three for each triangle, readable or not.
    size_t indexCount() const { return _indexCount; }

    void setVertices(std::vector<Vector3> vertices);
    void setNormals(std::vector<Vector3> normals);
    void setTangents(std::vector<Vector4> tangents);
    void setUv(std::vector<Vector2> uv);
    void setUv2(std::vector<Vector2> uv2);
    /// Three indices for each.
    void setTriangles(std::vector<int> triangles);

    /// Those of the vertices, unless set since: a mesh of a part of a larger shape may take the whole shape's, so as to
    /// be sorted among other meshes as the whole would be.
    const Bounds& bounds() const { return _bounds; }
    void setBounds(const Bounds& bounds) { _bounds = bounds; }
    bool isConsistent() const;

private:
    friend class Device;

    struct Uploaded {
        GpuName layout;
        GpuName vertices;
        GpuName indices;
        /// Of an upload in pieces.
        size_t verticesSent = 0;
        size_t indicesSent = 0;
        bool whole = false;
        bool refused = false;
    };

    template <class Channel>
    void replace(Channel& channel, Channel& content);
    void requireReadable() const;
    /// Once the graphics side has them, unless the mesh is readable.
    void dropChannels() const;

    MeshOptions _options;
    mutable std::vector<Vector3> _vertices;
    mutable std::vector<Vector3> _normals;
    mutable std::vector<Vector4> _tangents;
    mutable std::vector<Vector2> _uv;
    mutable std::vector<Vector2> _uv2;
    mutable std::vector<int> _triangles;
    size_t _indexCount = 0;
    Bounds _bounds;
    mutable Uploaded _gpu;
};

}  // namespace engine
