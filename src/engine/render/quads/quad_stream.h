#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/quads/patch.h"

namespace engine {

/// Cuts patches to a clip rectangle and gathers their triangles, until they are drawn in one call.
class QuadStream {
public:
    explicit QuadStream(Device& device) : _device(device) {}

    /// In pixels of the viewport.
    void setClip(const Rect& clip) { _clip = clip; }
    void setDepth(float depth) { _depth = depth; }

    /// Whether any of the area lies within the clip; never for one that is not a number.
    bool reaches(const Rect& area) const;
    void add(const Patch& patch, const Rect& uv, Color color);
    void draw(const Texture& texture, bool depthTest);

private:
    void cutAt(int axis, float limit, float side);

    Device& _device;
    Rect _clip;
    float _depth = 0;
    std::vector<QuadVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Vector4> _polygon;  ///< x, y, u, v
    std::vector<Vector4> _uncut;
};

}  // namespace engine
