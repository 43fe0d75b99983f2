/*
 * Issues the draws, clears and copies of a frame and counts the draws and copies. beginFrame comes
 * first, then setTarget chooses the framebuffer and resets the viewport, and setView gives the
 * camera's values. A draw goes through use, which finds or compiles the program and fills in its
 * uniforms and textures, then binds a mesh or streams quads, and ends in drawTriangles. GL state
 * that _state remembers has to be changed through it, or it must be told to forget.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "core/text.h"
#include "engine/platform/console.h"
#include "engine/render/gl/ledger.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

using Source = Program::Source;

/// A software rasteriser sets triangles up on this thread, and its own threads start to fill them only at a flush.
/// Flushing on the way lets both work at once; much more often costs more than it gains.
constexpr size_t INDICES_PER_FLUSH = 16'000;

// Without culling, the winding of the covering triangles does not matter.
constexpr RenderState COVERING{.depthTest = false, .depthWrite = false, .cull = Cull::None};

Bitmap whitePixel() {
    Bitmap bitmap(1, 1, 4);
    std::fill(bitmap.pixels().begin(), bitmap.pixels().end(), 255);
    return bitmap;
}

// One triangle that reaches past the clip square on two sides, so the square has no diagonal seam.
// Its corner (1, 1) is midway between (-1, 3) and (3, -1): with uv (0, 2) and (2, 0) there, it
// gets (1, 1). The upside-down cover has (0, -1) and (2, 1) there and gets (1, 0).
Mesh coveringTriangle(std::vector<Vector2> uv) {
    Mesh mesh;
    mesh.setVertices({{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}});
    mesh.setUv(std::move(uv));
    mesh.setTriangles({0, 1, 2});
    return mesh;
}

// The call that sets the flip on a framebuffer came with OpenGL ES 3.1, hence the minor version.
bool canMimicScreen() {
    GLint minorVersion = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return minorVersion >= 1 && extensions && core::contains(extensions, "GL_MESA_framebuffer_flip_y") &&
           core::contains(extensions, "GL_EXT_texture_format_BGRA8888");
}

}  // namespace

// _programLedger may fall back on _ledger, which must therefore be declared, and so initialised,
// before it.
Device::Device(std::shared_ptr<GpuName::Ledger> programLedger)
    : _ledger(std::make_shared<GpuName::Ledger>()),
      _programLedger(programLedger ? std::move(programLedger) : _ledger),
      _white(whitePixel()),
      _cover(coveringTriangle({{0, 0}, {0, 2}, {2, 0}})),
      _upsideDownCover(coveringTriangle({{0, 1}, {0, -1}, {2, 1}})),
      _canMimicScreen(canMimicScreen()) {
    glFrontFace(GL_CW);
    // For premultiplied colours: half-transparent red arrives as (0.5, 0, 0, 0.5) and is added as
    // it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Bitmap rows are packed without padding. At the default alignment of 4, a row of three RGB
    // pixels would be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Device::~Device() = default;

void Device::deleteDropped() {
    _ledger->deleteDropped();
    // GL may give a deleted name to a new object, and a remembered binding would then pass for the
    // new one.
    _state.forgetBindings();
}

// 256 gives 2 and 300 gives 3. Lengths below 1 count as 1, which is a power of two.
int Device::standInSide(int length) {
    return std::has_single_bit(static_cast<unsigned>(std::max(length, 1))) ? 2 : 3;
}

// Sides of 2 or 3 still have a second mipmap level, which a side of 1 would not.
std::shared_ptr<const Texture> Device::standIn(const Texture& texture) {
    // The driver tells one level from several too.
    const int width = standInSide(texture.width());
    const int height = standInSide(texture.height());
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        auto copy = std::make_shared<RenderTexture>(width, height);
        // This decides the pixel format that the texture is uploaded in.
        copy->_likeScreen = target->_likeScreen;
        return copy;
    }
    return std::make_shared<Texture>(Bitmap(width, height, texture._channels), texture._options);
}

std::shared_ptr<const Mesh> Device::standIn(const Mesh& mesh) {
    // Once its upload has begun, an unreadable mesh may have dropped its channels, and empty ones
    // would give the triangle the wrong layout.
    if (mesh._gpu.layout && !mesh.isReadable()) return nullptr;
    auto triangle = std::make_shared<Mesh>();
    triangle->setVertices({RIGHT, UP, FORWARD});
    if (!mesh._normals.empty()) triangle->setNormals({RIGHT, UP, FORWARD});
    if (!mesh._tangents.empty()) triangle->setTangents(std::vector(3, Vector4(UP, 1)));
    if (!mesh._uv.empty()) triangle->setUv({{0, 0}, {1, 0}, {0, 1}});
    if (!mesh._uv2.empty()) triangle->setUv2({{0, 0}, {1, 0}, {0, 1}});
    triangle->setTriangles({0, 1, 2});
    return triangle;
}

void Device::adopt(Programs programs) {
    // A pass that this device has tried itself stays, even if it failed and its slot is empty.
    for (auto& [shader, passes] : programs)
        for (auto& [pass, program] : passes) _programs[shader].try_emplace(pass, std::move(program));
}

void Device::beginFrame(int screenWidth, int screenHeight, double gameTime) {
    const Rect screen = Rect::between(Vector2(0), Vector2(screenWidth, screenHeight));
    // The pool lets go of its textures nowhere else, so those of the old size would pile up.
    // Whoever still holds one keeps it alive.
    if (screen != _screen) _temporaries.clear();
    _screen = screen;
    _time = gameTime;
    _drawCalls = 0;
    _unflushedIndices = 0;
}

// The framebuffer is made at the first use as a target. Any viewport set before is lost.
void Device::setTarget(RenderTexture* target) {
    if (target && !target->_framebuffer) makeFramebuffer(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->_framebuffer.id() : 0);
    _wholeTarget = target ? Rect::between(Vector2(0), Vector2(target->width(), target->height())) : _screen;
    setViewport(_wholeTarget);
}

void Device::setViewport(const Rect& pixels) {
    _viewport = pixels;
    const glm::ivec4 box(pixels.min(), pixels.size());
    glViewport(box.x, box.y, box.z, box.w);
    glScissor(box.x, box.y, box.z, box.w);
}

// glClear heeds the scissor box and the colour mask but not the viewport. So colour writes are
// turned on, and the scissor, which setViewport keeps equal to the viewport, is used when the
// viewport is only a part.
void Device::clearColor(Color color) {
    _state.setColorWrite(true);
    _state.setScissorTest(_viewport != _wholeTarget);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    _state.setScissorTest(false);
}

void Device::clearDepth() {
    // A depth mask left off by an earlier draw would keep glClear from touching the depth.
    _state.setDepthWrite(true);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::draw(const Mesh& mesh, const Material& material, const Matrix4& objectToWorld) {
    if (use(material, 0, objectToWorld, nullptr) && bind(mesh)) drawTriangles(mesh.indexCount(), material.state());
}

void Device::drawQuads(std::span<const QuadVertex> vertices, std::span<const std::uint32_t> indices,
                       const Texture& texture, bool depthTest) {
    // The vertices are in pixels of the viewport already, so the object matrix is the identity.
    if (!use(_quadMaterial, 0, Matrix4(1), &texture)) return;
    stream(vertices, indices);
    RenderState state = TRANSLUCENT;
    state.depthTest = depthTest;
    drawTriangles(indices.size(), state);
}

void Device::cover(const Texture& source, const Material& material, int pass) {
    const auto* frame = dynamic_cast<const RenderTexture*>(&source);
    if (use(material, pass, Matrix4(1), &source) && bind(frame && frame->_likeScreen ? _upsideDownCover : _cover))
        drawTriangles(3, COVERING);
}

void Device::copy(const RenderTexture& source) {
    // A texture that was never a target has no framebuffer and no picture to copy.
    if (!source._framebuffer) return;
    // Blits take two corners, unlike glViewport, which takes a corner and a size.
    const glm::ivec4 box(_viewport.min(), _viewport.max());
    const bool sameSize = _viewport.size() == Vector2(source.width(), source.height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source._framebuffer.id());
    glBlitFramebuffer(0, 0, source.width(), source.height(), box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    ++_drawCalls;
}

// Leaves the screen bound for reading and drawing, while the viewport stays as it was. To go on
// with another target, call setTarget again.
void Device::copyScreen(const Rect& area, RenderTexture& destination) {
    if (!destination._framebuffer) makeFramebuffer(destination);
    const glm::ivec4 box(area.min(), area.max());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._framebuffer.id());
    glBlitFramebuffer(box.x, box.y, box.z, box.w, box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ++_drawCalls;
}

void Device::warmUpScreenCopy() {
    // The frame dies at the end of this statement, so its GL objects are already dropped when
    // deleteDropped runs.
    copyScreen(Rect::between(Vector2(0), Vector2(1)), *makeFrame(1, 1));
    // Nothing is left of it to be counted.
    deleteDropped();
}

std::unique_ptr<RenderTexture> Device::makeFrame(int width, int height) const {
    auto frame = std::make_unique<RenderTexture>(width, height, true);
    frame->_likeScreen = _canMimicScreen;
    return frame;
}

// A use count of 1 means that only the pool holds the texture; the returned pointer makes it 2 and
// so reserves it. The picture is whatever its last holder left.
std::shared_ptr<RenderTexture> Device::temporary(int width, int height) {
    for (const auto& texture : _temporaries)
        if (texture.use_count() == 1 && texture->width() == std::max(width, 1) &&
            texture->height() == std::max(height, 1))
            return texture;
    return _temporaries.emplace_back(std::make_shared<RenderTexture>(width, height));
}

void Device::finish() {
    glFinish();
}

// Needs the size from beginFrame and leaves the screen as the target. GL delivers the bottom row
// first, hence the flip.
Bitmap Device::readScreen() {
    Bitmap picture(static_cast<int>(_screen.width), static_cast<int>(_screen.height), 4);
    setTarget(nullptr);
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    picture.flipVertically();
    for (size_t alpha = 3; alpha < picture.pixels().size(); alpha += 4) picture.pixels()[alpha] = 255;
    return picture.withChannels(3);
}

Program* Device::program(const Shader& shader, int pass) {
    // The empty slot goes in before compiling, so a pass that fails is tried and reported once.
    // The key is the shader's name, so shaders of the same name share programs. Map entries do not
    // move, so the pointer outlives later additions.
    const auto entry = _programs[shader.name].try_emplace(pass);
    std::optional<Program>& slot = entry.first->second;
    if (entry.second) console::guarded([&] { slot.emplace(GpuName(_programLedger, GpuKind::Program), shader, pass); });
    return slot ? &*slot : nullptr;
}

bool Device::use(const Material& material, int pass, const Matrix4& objectToWorld, const Texture* mainTexture) {
    Program* compiled = program(material.shader(), pass);
    if (!compiled) return false;
    _state.useProgram(compiled->id());

    int unit = 0;
    for (const Program::Uniform& uniform : compiled->uniforms()) {
        if (uniform.type == GL_SAMPLER_2D) {
            const Texture* texture =
                mainTexture && uniform.name == "_MainTex" ? mainTexture : material.getTexture(uniform.name).get();
            // White stands in for a missing texture, so a shader that multiplies by it keeps its
            // colour.
            bind(texture ? *texture : _white, unit);
            compiled->setUnit(uniform, unit++);
        } else if (uniform.source == Source::ObjectToWorld) {
            compiled->set(uniform, objectToWorld);
        } else if (uniform.source == Source::ObjectToClip) {
            compiled->set(uniform, _view.worldToClip * objectToWorld);
        } else if (uniform.source == Source::WorldToClip) {
            compiled->set(uniform, _view.worldToClip);
        } else {
            compiled->set(uniform, vectorFor(uniform, material));
        }
    }
    return true;
}

Vector4 Device::vectorFor(const Program::Uniform& uniform, const Material& material) const {
    switch (uniform.source) {
        // The last component tells a point, 1, from a direction, 0, which a translation leaves
        // alone.
        case Source::CameraPosition: return {_view.cameraPosition, 1};
        case Source::LightDirection: return {_view.lightDirection, 0};
        case Source::ViewportSize: return {_viewport.size(), 0, 0};
        case Source::Time: return Vector4(static_cast<float>(_time));
        default: return material.getVector(uniform.name);
    }
}

void Device::drawTriangles(size_t indexCount, const RenderState& state) {
    _state.setRenderState(state);
    // The null pointer is an offset of 0 into the index buffer of the bound vertex array.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;

    _unflushedIndices += indexCount;
    // Draws of 10,000 and 7,000 indices add up to 17,000, so the second one flushes and the count
    // starts again.
    if (_unflushedIndices < INDICES_PER_FLUSH) return;
    glFlush();
    _unflushedIndices = 0;
}

}  // namespace engine
