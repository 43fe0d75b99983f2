#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/state_cache.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace engine {

struct QuadVertex {
    Vector3 position;  ///< Pixels of the viewport, and the depth from -1 to 1.
    Vector2 uv;
    std::array<std::uint8_t, 4> color;  ///< Premultiplied.
};

/// What the shaders are told about a camera.
struct ViewValues {
    Matrix4 worldToClip{1};
    Vector3 cameraPosition{0};
    Vector3 lightDirection{0};

    bool operator==(const ViewValues&) const = default;
};

/// The current OpenGL ES context. It uploads textures and meshes and compiles shaders when they are first used.
class Device {
public:
    /// Compiled passes by shader name and pass; a pass that does not compile is empty.
    using Programs = std::map<std::string, std::map<int, std::optional<Program>>>;

    /// On a context that shares another's objects, `programLedger` is the other's: the programs are made for it.
    explicit Device(std::shared_ptr<GpuName::Ledger> programLedger = nullptr);
    ~Device();

    /// A texture of the same kind for the driver, or a triangle with the same channels, that another thread may draw.
    /// Null for a mesh that has let go of its channels.
    static std::shared_ptr<const Texture> standIn(const Texture& texture);
    /// The driver compiles a shader anew for textures whose sides are a power of two and for others: 2 or 3, like
    /// `length`.
    static int standInSide(int length);
    static std::shared_ptr<const Mesh> standIn(const Mesh& mesh);

    const GpuName::Ledger& ledger() const { return *_ledger; }
    /// The ledger of the programs, which a context that shares them may make too.
    const std::shared_ptr<GpuName::Ledger>& programLedger() const { return _programLedger; }
    void deleteDropped();
    /// `gameTime` is what shaders see as `_Time`.
    void beginFrame(int screenWidth, int screenHeight, double gameTime);
    int drawCalls() const { return _drawCalls; }

    /// Null is the screen. The viewport becomes the whole of it.
    void setTarget(RenderTexture* target);
    void setViewport(const Rect& pixels);
    const Rect& viewport() const { return _viewport; }
    void setView(const ViewValues& view) { _view = view; }

    /// Within the viewport.
    void clearColor(Color color);
    /// Of the whole target.
    void clearDepth();

    void draw(const Mesh& mesh, const Material& material, const Matrix4& objectToWorld);
    void drawQuads(std::span<const QuadVertex> vertices, std::span<const std::uint32_t> indices, const Texture& texture,
                   bool depthTest);
    /// Fills the viewport with a pass of the material, which reads `source`.
    void cover(const Texture& source, const Material& material, int pass);
    /// Fills the viewport with `source`.
    void copy(const RenderTexture& source);
    /// Copies that part of the screen to the same place in `destination`, a frame of the screen's size.
    void copyScreen(const Rect& area, RenderTexture& destination);
    /// The screen has no alpha and a frame has, so the driver copies between them with a shader of its own, which it
    /// compiles at the first copy, in some tens of milliseconds, and keeps in no cache. Do so before the first frame.
    void warmUpScreenCopy();

    /// False when it was there already.
    bool upload(const Texture& texture, int unit);
    /// Sends some `bytes` more of the mesh, or the rest, and gives how many it sent. Once it is whole, a mesh that is
    /// not readable lets go of its channels.
    size_t upload(const Mesh& mesh, size_t bytes);
    /// Whether the mesh is whole on this side, or has nothing to draw.
    static bool holds(const Mesh& mesh);
    /// Replaces a part of a texture that was made without content, by RGBA rows from the bottom up.
    void write(const Texture& texture, int x, int y, const Bitmap& rows);
    /// A target with depth whose picture is bound for the screen. Where the driver allows, its bytes and rows lie as
    /// the screen's do, which turns `copy` from a pass over every pixel into a move of memory. Only `copy` and `cover`
    /// know which way up it is.
    std::unique_ptr<RenderTexture> makeFrame(int width, int height) const;
    /// A render texture that is held by no one else.
    std::shared_ptr<RenderTexture> temporary(int width, int height);
    /// Whether its first pass compiles; the console hears once why not.
    bool supports(const Shader& shader) { return program(shader, 0) != nullptr; }
    /// Gives up the programs compiled so far, to the context that they were made for. It compiles anew what it draws
    /// again, since a program is used by one context at a time.
    Programs takePrograms() { return std::exchange(_programs, {}); }
    /// Keeps the passes that it has not compiled itself.
    void adopt(Programs programs);

    void finish();
    Bitmap readScreen();

private:
    GpuName make(GpuKind kind) const { return {_ledger, kind}; }

    // device.cpp
    Program* program(const Shader& shader, int pass);
    /// `mainTexture` takes the place of the material's.
    bool use(const Material& material, int pass, const Matrix4& objectToWorld, const Texture* mainTexture);
    Vector4 vectorFor(const Program::Uniform& uniform, const Material& material) const;
    void drawTriangles(size_t indexCount, const RenderState& state);

    // device_uploads.cpp
    void bind(const Texture& texture, int unit);
    void upload(const Texture& texture);
    void makeFramebuffer(RenderTexture& target);
    /// False when there is nothing to draw.
    bool bind(const Mesh& mesh);
    void stream(std::span<const QuadVertex> vertices, std::span<const std::uint32_t> indices);

    std::shared_ptr<GpuName::Ledger> _ledger;
    std::shared_ptr<GpuName::Ledger> _programLedger;
    Programs _programs;
    StateCache _state;
    std::vector<std::shared_ptr<RenderTexture>> _temporaries;
    Texture _white;
    Mesh _cover;
    Mesh _upsideDownCover;
    Material _quadMaterial{Shader::quads()};
    Mesh::Uploaded _quads;

    Rect _screen;
    Rect _wholeTarget;
    Rect _viewport;
    ViewValues _view;
    double _time = 0;
    int _drawCalls = 0;
    size_t _unflushedIndices = 0;
    bool _canMimicScreen;
};

}  // namespace engine
