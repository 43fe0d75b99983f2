#pragma once

#include <vector>

#include "engine/geometry/shapes.h"
#include "engine/render/drawn_asset.h"
#include "engine/render/gl/gpu_name.h"

namespace engine {

/// Triangles with clockwise front faces; held by `shared_ptr`. Main thread only once it is shown.
/// A channel is empty or has one entry for each vertex. A mesh that breaks this, or has an index out of range, is not
/// drawn, with an error in the console.
class Mesh final : public DrawnAsset {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector4>& tangents() const { return _tangents; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<Vector2>& uv2() const { return _uv2; }
    const std::vector<int>& triangles() const { return _triangles; }

    void setVertices(std::vector<Vector3> vertices);
    void setNormals(std::vector<Vector3> normals);
    void setTangents(std::vector<Vector4> tangents);
    void setUv(std::vector<Vector2> uv);
    void setUv2(std::vector<Vector2> uv2);
    /// Three indices for each.
    void setTriangles(std::vector<int> triangles);

    const Bounds& bounds() const { return _bounds; }
    bool isConsistent() const;

private:
    friend class Device;

    struct Uploaded {
        GpuName layout;
        GpuName vertices;
        GpuName indices;
        bool refused = false;
    };

    template <class Channel>
    void replace(Channel& channel, Channel& content);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uv;
    std::vector<Vector2> _uv2;
    std::vector<int> _triangles;
    Bounds _bounds;
    mutable Uploaded _gpu;
};

}  // namespace engine
