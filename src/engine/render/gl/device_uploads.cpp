/*
 * Moves textures, meshes and quads to the GPU, when they are first drawn or ahead of that. A
 * texture counts as there once it has its GL name; a mesh may arrive over several calls and counts
 * once it is whole or refused. Copies on this side are given up after sending unless the asset is
 * readable. Textures and vertex arrays are bound through _state or reported to it, so that it does
 * not skip a binding that is needed.
 */
#include <GLES3/gl31.h>
// After the header that it extends.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

#include "engine/platform/console.h"
#include "engine/render/gl/device.h"
#include "engine/render/pixels.h"

namespace engine {

namespace {

/// The locations that the prelude and the quad shader declare.
enum Attribute : GLuint { POSITION, NORMAL, TANGENT, UV, UV2, COLOR };

// Takes the data from the buffer bound to GL_ARRAY_BUFFER at this moment, so that one must be
// bound first. Types other than float are normalised: a byte of 255 reaches the shader as 1.
void setAttribute(Attribute attribute, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void fillBuffer(GLenum target, const GpuName& buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// Those that the mesh has, from its vertices on.
template <class Visit>
void forEachChannel(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                    const std::vector<Vector4>& tangents, const std::vector<Vector2>& uv,
                    const std::vector<Vector2>& uv2, Visit visit) {
    // Each walk visits the channels in this same order, which is what makes the offsets declared
    // for the attributes match the bytes copied later.
    const auto offer = [&](Attribute attribute, const auto& channel) {
        if (!channel.empty()) visit(attribute, channel);
    };
    offer(POSITION, vertices);
    offer(NORMAL, normals);
    offer(TANGENT, tangents);
    offer(UV, uv);
    offer(UV2, uv2);
}

void uploadLevels(const std::vector<Bitmap>& levels) {
    for (int number = 0; const Bitmap& level : levels) {
        const GLenum format = level.channels() == 1 ? GL_LUMINANCE : level.channels() == 3 ? GL_RGB : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, number++, static_cast<GLint>(format), level.width(), level.height(), 0, format,
                     GL_UNSIGNED_BYTE, level.pixels().data());
    }
}

}  // namespace

void Device::bind(const Texture& texture, int unit) {
    if (texture._gpu) return _state.bindTexture(unit, texture._gpu.id());
    // The upload binds the new texture to whichever unit is active, so the unit comes first.
    _state.activateUnit(unit);
    upload(texture);
}

bool Device::upload(const Texture& texture, int unit) {
    if (texture._gpu) return false;
    _state.activateUnit(unit);
    upload(texture);
    return true;
}

void Device::upload(const Texture& texture) {
    const TextureOptions& options = texture._options;
    texture._gpu = make(GpuKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture._gpu.id());
    // The line above bound the texture behind the cache's back.
    _state.noteBound(texture._gpu.id());
    // Without mipmaps the filter must not ask for them: GL's default does, and a texture with a
    // single level would then be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    if (!texture._levels.empty()) {
        // Levels prepared beforehand go first. The exchange empties the texture's own list, and
        // the memory is freed when the statement ends.
        uploadLevels(std::exchange(texture._levels, {}));
    } else if (!texture._bitmap.empty()) {
        uploadLevels(
            textureLevels(options.readable ? texture._bitmap : std::exchange(texture._bitmap, {}), options.mipmaps));
    } else {
        const auto* target = dynamic_cast<const RenderTexture*>(&texture);
        // Only storage is made here. A plain texture gets RGBA, the format in which write later
        // sends its rows.
        const GLenum format = !target ? GL_RGBA : target->_likeScreen ? GL_BGRA_EXT : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texture.width(), texture.height(), 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
    }
}

void Device::write(const Texture& texture, int x, int y, const Bitmap& rows) {
    bind(texture, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rows.width(), rows.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels().data());
}

void Device::makeFramebuffer(RenderTexture& target) {
    // The texture must have its storage before it can be attached, and bind uploads it if need be.
    bind(target, 0);
    target._framebuffer = make(GpuKind::Framebuffer);
    // The new framebuffer stays bound, so callers bind what they want afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._gpu.id(), 0);
    if (target._likeScreen) glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    if (!target._withDepth) return;

    target._depth = make(GpuKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target._depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target._depth.id());
}

bool Device::bind(const Mesh& mesh) {
    if (mesh._indexCount == 0) return false;
    if (mesh._gpu.whole)
        _state.bindVertexArray(mesh._gpu.layout.id());
    else
        upload(mesh, SIZE_MAX);
    return !mesh._gpu.refused;
}

// A refused mesh counts as held, so nobody goes on trying to send it.
bool Device::holds(const Mesh& mesh) {
    return mesh._indexCount == 0 || mesh._gpu.whole || mesh._gpu.refused;
}

// Sends whole pieces and checks `bytes` only between them, so a call may exceed it by almost one
// piece. With positions, normals and one uv the stride is 12 + 12 + 8 = 32 bytes and a piece of
// vertices 524,288, which even a budget of 1 sends. The progress is kept in the mesh, and the next
// call goes on from there.
size_t Device::upload(const Mesh& mesh, size_t bytes) {
    Mesh::Uploaded& gpu = mesh._gpu;
    if (holds(mesh)) return 0;
    // Interleaved, so that the offsets do not depend on the number of vertices: a software rasteriser compiles the
    // vertex shader anew for each set of offsets.
    const auto channels = [&mesh](auto visit) {
        forEachChannel(mesh._vertices, mesh._normals, mesh._tangents, mesh._uv, mesh._uv2, visit);
    };
    size_t stride = 0;
    channels([&](Attribute, const auto& channel) { stride += sizeof(channel.front()); });
    const size_t count = mesh._vertices.size();
    const std::span<const int> indices(mesh._triangles);

    if (gpu.layout) {
        _state.bindVertexArray(gpu.layout.id());
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only
        // this one is bound again.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
    } else {
        if (!mesh.isConsistent()) {
            // Set for good, so the error is reported once and not at every draw.
            gpu.refused = true;
            console::error("A mesh is not drawn : its channels and triangles do not match its vertices");
            return 0;
        }
        gpu.layout = make(GpuKind::VertexArray);
        gpu.vertices = make(GpuKind::Buffer);
        gpu.indices = make(GpuKind::Buffer);
        _state.bindVertexArray(gpu.layout.id());
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
        size_t offset = 0;
        channels([&](Attribute attribute, const auto& channel) {
            setAttribute(attribute, channel.front().length(), GL_FLOAT, stride, offset);
            offset += sizeof(channel.front());
        });
        // Reserves the full size without content; the pieces below fill it in, perhaps over
        // several calls.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stride * count), nullptr, GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), nullptr, GL_STATIC_DRAW);
    }

    // A piece at a time, so that a large mesh is not held twice over on this side.
    constexpr size_t PIECE = 16384;  // Vertices, or indices.
    size_t sent = 0;
    std::vector<std::byte> piece;
    // The count moves on by full pieces and may pass the end: 40,000 vertices leave it at 49,152.
    // Hence the comparisons with >= below.
    for (; gpu.verticesSent < count && sent < bytes; gpu.verticesSent += PIECE) {
        const size_t first = gpu.verticesSent, size = std::min(PIECE, count - first);
        piece.resize(stride * size);
        size_t offset = 0;
        channels([&](Attribute, const auto& channel) {
            for (size_t i = 0; i < size; ++i)
                std::memcpy(&piece[i * stride + offset], &channel[first + i], sizeof(channel[i]));
            offset += sizeof(channel.front());
        });
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * stride), static_cast<GLsizeiptr>(piece.size()),
                        piece.data());
        sent += piece.size();
    }
    for (; gpu.indicesSent < indices.size() && sent < bytes; gpu.indicesSent += 4 * PIECE) {
        const auto part =
            std::as_bytes(indices.subspan(gpu.indicesSent, std::min(4 * PIECE, indices.size() - gpu.indicesSent)));
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(gpu.indicesSent * sizeof(int)),
                        static_cast<GLsizeiptr>(part.size()), part.data());
        sent += part.size();
    }
    gpu.whole = gpu.verticesSent >= count && gpu.indicesSent >= indices.size();
    // Not before the mesh is whole: the stride, the counts and the remaining pieces are all read
    // from the channels.
    if (gpu.whole) mesh.dropChannels();
    return sent;
}

// One vertex array and its two buffers serve all quads, and each call replaces their whole
// content. The vertex array is bound before the index buffer, since it records that binding.
void Device::stream(std::span<const QuadVertex> vertices, std::span<const std::uint32_t> indices) {
    const bool first = !_quads.layout;
    if (first) _quads = {make(GpuKind::VertexArray), make(GpuKind::Buffer), make(GpuKind::Buffer)};
    _state.bindVertexArray(_quads.layout.id());
    fillBuffer(GL_ARRAY_BUFFER, _quads.vertices, std::as_bytes(vertices), GL_STREAM_DRAW);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _quads.indices, std::as_bytes(indices), GL_STREAM_DRAW);
    if (!first) return;
    // Needed once: the vertex array remembers the layout and the buffer's name, and both stay the
    // same when the buffer is refilled. They come after the fill because that is what binds the
    // vertex buffer.
    setAttribute(POSITION, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    setAttribute(UV, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    setAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
}

}  // namespace engine
