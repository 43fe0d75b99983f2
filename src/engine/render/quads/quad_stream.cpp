/*
 * Cuts each patch to the clip rectangle and appends what is left as a fan of triangles. Clip and
 * depth take effect as a patch is added, so changing them leaves gathered triangles alone, while
 * the texture comes with `draw` and holds for all gathered since the previous one.
 */
#include "engine/render/quads/quad_stream.h"

#include <cmath>

namespace engine {

namespace {

std::array<std::uint8_t, 4> premultiplied(Color color) {
    const float alpha = clamp01(color.a);
    const auto toByte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lrint(clamp01(value) * alpha * 255));
    };
    // Red 0.5 at alpha 0.4 gives 51, and the alpha byte, from a value of 1, is 102.
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1)};
}

}  // namespace

bool QuadStream::reaches(const Rect& area) const {
    // Strict, so an area that merely touches the clip's edge is left out.
    return area.max().x > _clip.x && area.x < _clip.max().x && area.max().y > _clip.y && area.y < _clip.max().y;
}

void QuadStream::add(const Patch& patch, const Rect& uv, Color color) {
    const Rect bounds = patch.bounds();
    if (!reaches(bounds)) return;

    _polygon.clear();
    for (const Vector2 at : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        _polygon.emplace_back(patch.pointAt(at), uv.min() + uv.size() * at);
    for (int axis = 0; axis < 2; ++axis) {
        if (bounds.min()[axis] < _clip.min()[axis]) cutAt(axis, _clip.min()[axis], 1);
        if (bounds.max()[axis] > _clip.max()[axis]) cutAt(axis, _clip.max()[axis], -1);
    }

    const auto tint = premultiplied(color);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vector4& point : _polygon) _vertices.push_back({{point.x, point.y, _depth}, {point.z, point.w}, tint});
    // Four corners give 0 1 2 and 0 2 3; fewer than three points give no triangle.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last)
        for (const std::uint32_t index : {first, last - 1, last}) _indices.push_back(index);
}

void QuadStream::draw(const Texture& texture, bool depthTest) {
    if (!_indices.empty()) _device.drawQuads(_vertices, _indices, texture, depthTest);
    _vertices.clear();
    _indices.clear();
}

/// Keeps the part of the polygon on that side of the limit.
void QuadStream::cutAt(int axis, float limit, float side) {
    _uncut.swap(_polygon);
    _polygon.clear();
    for (size_t i = 0; i < _uncut.size(); ++i) {
        const Vector4& from = _uncut[i];
        const Vector4& to = _uncut[(i + 1) % _uncut.size()];
        const float fromInside = (from[axis] - limit) * side;
        const float toInside = (to[axis] - limit) * side;
        if (fromInside >= 0) _polygon.push_back(from);
        // Only for ends strictly on opposite sides, so a corner on the limit isn't doubled and the
        // divisor isn't zero. From -2 to 6 the cut lies at -2 / -8 = 0.25, and u and v are
        // interpolated along with the position.
        if (fromInside * toInside < 0) _polygon.push_back(lerp(from, to, fromInside / (fromInside - toInside)));
    }
}

}  // namespace engine
