#include "engine/render/render_system.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "core/errors.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "engine/platform/heap.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/directional_light.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/ledger.h"
#include "engine/render/gl/loader_context.h"
#include "engine/render/quad_batch.h"
#include "engine/render/surface.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/render/warm_up_queue.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

/// Of warm-ups in one frame: a software rasteriser may take some tens of milliseconds over each.
constexpr int WARM_UPS_PER_FRAME = 1;

/// Frames without drawing after which the renderer is at rest, and hands back the pages that drawing left free.
constexpr int FRAMES_TO_REST = 30;

/// Of textures preloaded in one frame; a software rasteriser copies some hundred thousand in a millisecond.
constexpr std::int64_t PRELOADED_PIXELS_PER_FRAME = 600'000;
/// The same in a frame that takes a warm-up, which keeps the main thread some milliseconds even once the loader has
/// compiled it.
constexpr std::int64_t PRELOADED_PIXELS_WITH_A_WARM_UP = 240'000;
/// Of meshes preloaded in one frame.
constexpr size_t PRELOADED_MESH_BYTES_PER_FRAME = 4 << 20;

std::shared_ptr<const Mesh> oneTriangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({RIGHT, UP, FORWARD});
    mesh->setTriangles({0, 1, 2});
    return mesh;
}

/// A window shrunk to nothing has no picture to draw.
bool screenHasArea() {
    return screen().width > 0 && screen().height > 0;
}

/// The same warm-up with stand-ins for what the main thread uses, or none when a stand-in cannot be made.
std::optional<WarmUp> copyForLoader(const WarmUp& warmUp) {
    WarmUp copy = warmUp;
    if (warmUp.picture) copy.picture = Device::standIn(*warmUp.picture);
    if (warmUp.sample && !(copy.sample = Device::standIn(*warmUp.sample))) return std::nullopt;
    if (warmUp.material) {
        auto material = warmUp.material->copy();
        for (const std::string& name : material->textureNames())
            material->setTexture(name, Device::standIn(*material->getTexture(name)));
        copy.material = std::move(material);
    }
    return copy;
}

struct Graphics {
    explicit Graphics(std::unique_ptr<Surface> given)
        : surface(std::move(given)),
          loader(surface->loaderThreads() > 0 ? LoaderContext::share(device.programLedger(), surface->loaderThreads())
                                              : nullptr) {}

    std::unique_ptr<Surface> surface;
    Device device;
    QuadBatch batch{device};
    SystemClock realTime;
    /// Its threads end before the device and the clock go.
    std::unique_ptr<LoaderContext> loader;
    WarmUpQueue warmUps{loader.get(), drawWarmUpOnLoader, realTime};
};

std::optional<VisibleText> seenBy(const Camera& camera, TextMesh& text) {
    const Bounds world = text.bounds();
    const Vector3 low = camera.worldToScreenPoint(world.min);
    const Vector3 high = camera.worldToScreenPoint(world.max);
    const Rect area = Rect::between(glm::min(low, high), glm::max(low, high));
    const Rect viewport = camera.pixelRect();
    const bool inView = glm::all(glm::lessThan(area.min(), viewport.max())) &&
                        glm::all(glm::greaterThan(area.max(), viewport.min())) && low.z >= camera.nearClip() &&
                        low.z <= camera.farClip();
    if (!inView || !(text.color().a > 0 && area.width > 0 && area.height > 0)) return std::nullopt;
    return VisibleText{text, plainText(text.text(), text.style()), area};
}

}  // namespace

struct RenderSystem::State {
    explicit State(Engine& given) : engine(given) {}

    bool needsDrawing() {
        std::optional<Vector3> towardsLight;
        if (light && light->isActiveAndEnabled()) towardsLight = -light->transform().forward();
        bool changed = invalid || engine.revision(ALL_LAYERS) != drawnRevision;
        for (CameraPass& pass : passes) changed |= pass.look(towardsLight);
        return changed && screenHasArea();
    }

    /// As a frame begins, before its preloads: what else it will do.
    void planFrame(bool drawing) {
        const WarmUpQueue& queue = graphics->warmUps;
        overlaysAreShown = drawing && (!backdrop || queue.pictures() == 0);
        overlaysAreNew = overlaysAreShown && !overlaysDrawn && !overlays.empty();
        warmUpIsDue = drawing && queue.hasReady();
        firstDrawOfAShaderIsDue = warmUpIsDue && !drawnShaders.contains(queue.firstShader());
    }

    void runWarmUps() {
        WarmUpQueue& queue = graphics->warmUps;
        // The first frame has enough to do of its own, as has the one that first draws the overlays, and the atlas
        // takes a frame as a warm-up does.
        const bool first = !std::exchange(drawnBefore, true);
        // A picture of the screen's size takes as long to upload as a warm-up takes.
        bool busy = first || preloadedLarge || overlaysAreNew;
        if (!first && !queue.empty() && !std::exchange(atlasIsMade, true)) {
            graphics->batch.makeAtlas();
            busy = true;
        } else if (!busy && warmUpIsDue) {
            // One that is ready only after the frame's preloads waits for the next frame.
            for (int count = 0; count < WARM_UPS_PER_FRAME; ++count) {
                auto ready = queue.takeReady();
                if (!ready) break;
                drawnShaders.insert(ready->warmUp.shaderName());
                graphics->device.adopt(std::move(ready->programs));
                drawWarmUp(graphics->device, ready->warmUp);
                busy = true;
            }
        }
        invalid |= !queue.empty();
        if (uncovering && queue.empty() && !(stepwise && busy)) uncoverStep();
    }

    /// Once what lies beneath is warm too. Stepwise, in frames of their own, since the first drawing of what each
    /// camera sees is the longest of all: the cameras' pictures are made first, then each camera is drawn alone in a
    /// frame, and then all of them.
    void uncoverStep() {
        invalid = true;
        if (!std::exchange(camerasArePrepared, true)) {
            // The loader's contexts hold some tens of megabytes, and are idle from now on.
            graphics->warmUps.leaveLoader();
            if (graphics->loader) graphics->loader->stop();
            if (stepwise) {
                for (CameraPass& pass : passes) pass.prepare(graphics->device);
                return;
            }
        }
        if (stepwise && cameraAlone++ < passes.size()) return;
        backdrop.reset();
        uncovering = false;
    }

    void queueWarmUp(WarmUp warmUp) {
        auto copy = copyForLoader(warmUp);
        graphics->warmUps.push(std::move(warmUp), std::move(copy));
        invalid = true;
    }

    /// Before the first material: whatever covers the screen at start-up waits for them.
    void queueImageWarmUps() {
        if (std::exchange(imagesAreWarm, true)) return;
        queueRawImageWarmUps();
        queueDepthTestedWarmUp();
    }

    /// It does so for each kind of texture too, and raw images bring all kinds.
    void queueRawImageWarmUps() {
        for (const int side : {2, 3})  // A power of two, or not.
            for (const int channels : {3, 4})
                for (const bool mipmaps : {false, true})
                    queueWarmUp({.picture = std::make_shared<Texture>(Bitmap(side, side, channels),
                                                                      TextureOptions{.mipmaps = mipmaps})});
    }

    /// Sprites and text among the meshes of a camera, hidden behind what is opaque, have an atlas.
    void queueDepthTestedWarmUp() {
        queueWarmUp({.picture = std::make_shared<Texture>(Bitmap(2, 2, 4)), .depthTested = true});
    }

    /// None at start-up in the first frame nor in the atlas's, none in the frame that first draws the overlays, which
    /// lays out and rasterises their text, and none beside a warm-up that first draws with its shader; fewer beside
    /// another warm-up.
    void runPreloads() {
        preloadedLarge = false;
        if ((!atlasIsMade && !graphics->warmUps.empty()) || overlaysAreNew || firstDrawOfAShaderIsDue) return;
        const std::int64_t share = warmUpIsDue ? PRELOADED_PIXELS_WITH_A_WARM_UP : PRELOADED_PIXELS_PER_FRAME;
        for (std::int64_t pixels = 0; !preloads.empty() && pixels < share; preloads.pop_front()) {
            const Texture& texture = *preloads.front();
            const std::int64_t size = static_cast<std::int64_t>(texture.width()) * texture.height();
            if (!graphics->device.upload(texture, 0)) continue;
            pixels += size;
            preloadedLarge |= size > PRELOADED_PIXELS_PER_FRAME;
        }
        for (size_t bytes = 0; !meshPreloads.empty() && bytes < PRELOADED_MESH_BYTES_PER_FRAME;) {
            const std::shared_ptr<const Mesh> mesh = meshPreloads.front().lock();
            if (mesh) bytes += graphics->device.upload(*mesh, PRELOADED_MESH_BYTES_PER_FRAME - bytes);
            if (!mesh || Device::holds(*mesh)) meshPreloads.pop_front();
        }
    }

    void drawCameras() {
        bool screenIsBlank = true;
        SceneRenderers scene;
        std::span<CameraPass> drawn(passes);
        // What the overlays cover is seen by nobody, and so one camera at a time is drawn there for the first time.
        if (backdrop)
            drawn =
                cameraAlone > 0 && cameraAlone <= passes.size() ? drawn.subspan(cameraAlone - 1, 1) : drawn.first(0);
        for (CameraPass& pass : drawn) {
            pass.draw(graphics->device, graphics->batch, scene, screenIsBlank);
            if (!pass.camera().targetTexture()) screenIsBlank = false;
        }
        graphics->device.setTarget(nullptr);
        if (screenIsBlank) graphics->device.clearColor(backdrop.value_or(BLACK));
    }

    void drawOverlays() {
        Matrix4 pixelsToClip(1);
        pixelsToClip[0].x = 2 / graphics->device.viewport().width;
        pixelsToClip[1].y = 2 / graphics->device.viewport().height;
        pixelsToClip[2].z = 0;
        QuadBatch& batch = graphics->batch;
        for (Overlay* overlay : overlays) {
            batch.beginView(pixelsToClip);
            console::guarded([&] { overlay->drawOverlay(batch); });
            invalid |= batch.drewProvisionally();
        }
        batch.flush();
    }

    Engine& engine;
    std::optional<Graphics> graphics;
    std::vector<CameraPass> passes;
    std::vector<Overlay*> overlays;
    /// While the overlays cover the screen.
    std::optional<Color> backdrop;
    bool uncovering = false;
    /// Whether the cameras come back a frame at a time. A renderer that has drawn nothing yet, such as one that draws
    /// only when a picture is asked for, draws them all at once.
    bool stepwise = false;
    /// While the overlays still cover the screen: the number of the camera drawn alone, from 1, or 0 for none.
    size_t cameraAlone = 0;
    std::deque<std::shared_ptr<const Texture>> preloads;
    std::deque<std::weak_ptr<const Mesh>> meshPreloads;
    Handle<DirectionalLight> light;
    FrameStatistics lastFrame;
    std::uint64_t drawnRevision = 0;
    bool invalid = true;
    bool paused = false;
    bool imagesAreWarm = false;
    bool drawnBefore = false;
    bool atlasIsMade = false;
    bool camerasArePrepared = false;
    /// Whether this frame's preloads took a texture larger than a frame's share, which takes the frame's warm-up too.
    bool preloadedLarge = false;
    /// Of this frame, from `planFrame`.
    bool overlaysAreShown = false;
    bool overlaysAreNew = false;
    bool overlaysDrawn = false;
    bool warmUpIsDue = false;
    /// The main context's first draw with a shader takes some milliseconds even when the loader has compiled it.
    bool firstDrawOfAShaderIsDue = false;
    /// By the warm-ups on the main context.
    std::set<std::string> drawnShaders;
    int framesUndrawn = 0;
};

RenderSystem::RenderSystem(Engine& engine) : _state(std::make_unique<State>(engine)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::attach(std::unique_ptr<Surface> surface) {
    if (hasSurface()) throw core::InvalidOperationError("The renderer has a surface already");
    core::required(surface, "The surface");
    Graphics& graphics = _state->graphics.emplace(std::move(surface));
    // Before the first frame, which it would make some tens of milliseconds longer, as it would the frame that first
    // shows a frosted panel.
    if (!screenHasArea()) return;
    graphics.surface->prepare(screen().width, screen().height);
    graphics.device.warmUpScreenCopy();
}

bool RenderSystem::hasSurface() const {
    return _state->graphics.has_value();
}

void RenderSystem::addOverlay(Overlay& overlay) {
    _state->overlays.push_back(&overlay);
    invalidate();
}

void RenderSystem::removeOverlay(Overlay& overlay) {
    std::erase(_state->overlays, &overlay);
    invalidate();
}

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> cameras;
    for (const CameraPass& pass : _state->passes) cameras.push_back(&pass.camera());
    return cameras;
}

std::vector<VisibleText> RenderSystem::visibleTexts() const {
    std::vector<VisibleText> texts;
    SceneRenderers scene;
    for (const Camera* camera : cameras()) {
        if (camera->targetTexture()) continue;
        const DrawList list(*camera, scene);
        for (const DrawList::Item& item : list.items())
            if (auto* text = dynamic_cast<TextMesh*>(item.renderer))
                if (auto seen = seenBy(*camera, *text)) texts.push_back(std::move(*seen));
    }
    return texts;
}

void RenderSystem::warmUp(std::shared_ptr<const Material> material, std::shared_ptr<const Mesh> sample) {
    core::required(material, "The material");
    if (!hasSurface()) return;
    _state->queueImageWarmUps();
    _state->queueWarmUp({.material = std::move(material), .sample = sample ? std::move(sample) : oneTriangle()});
}

void RenderSystem::warmUpEffect(std::shared_ptr<const Material> material, std::vector<int> passes, int shrink) {
    core::required(material, "The material");
    if (!hasSurface() || passes.empty()) return;
    _state->queueImageWarmUps();
    WarmUp warmUp{.material = std::move(material), .passes = std::move(passes), .shrink = shrink};
    if (screenHasArea()) warmUp.frame = {screen().width, screen().height};
    _state->queueWarmUp(std::move(warmUp));
}

void RenderSystem::cover(Color backdrop) {
    _state->backdrop = backdrop;
    _state->uncovering = false;
    _state->camerasArePrepared = false;
    _state->cameraAlone = 0;
    invalidate();
}

void RenderSystem::uncover() {
    _state->uncovering = true;
    _state->stepwise = _state->drawnBefore;
    invalidate();
}

bool RenderSystem::uncovering() const {
    return _state->uncovering && _state->stepwise;
}

void RenderSystem::preload(std::shared_ptr<const Texture> texture) {
    core::required(texture, "The texture");
    if (hasSurface()) _state->preloads.push_back(std::move(texture));
}

int RenderSystem::preloading() const {
    return static_cast<int>(_state->preloads.size());
}

void RenderSystem::preload(const std::shared_ptr<const Mesh>& mesh) {
    core::required(mesh, "The mesh");
    if (hasSurface() && !Device::holds(*mesh)) _state->meshPreloads.push_back(mesh);
}

bool RenderSystem::preloading(const Mesh& mesh) const {
    return std::ranges::any_of(_state->meshPreloads, [&](const std::weak_ptr<const Mesh>& waiting) {
        return waiting.lock().get() == &mesh && !Device::holds(mesh);
    });
}

void RenderSystem::invalidate() {
    _state->invalid = true;
}

void RenderSystem::setPaused(bool paused) {
    _state->paused = paused;
}

const FrameStatistics& RenderSystem::lastFrame() const {
    return _state->lastFrame;
}

ResourceCounts RenderSystem::resourceCounts() const {
    if (!hasSurface()) return {};
    const GpuName::Ledger& ledger = device().ledger();
    return {ledger.textures(), ledger.alive(), ledger.everMade()};
}

void RenderSystem::finish() {
    if (hasSurface()) device().finish();
}

Bitmap RenderSystem::readPixels() {
    return device().readScreen();
}

void RenderSystem::onDraw() {
    _state->lastFrame = {};
    if (!hasSurface()) return;
    device().deleteDropped();
    if (auto& loader = _state->graphics->loader; loader && loader->stopped()) loader.reset();
    if (_state->paused) return;
    const bool drawing = _state->needsDrawing();
    _state->planFrame(drawing);
    _state->runPreloads();
    if (!drawing) {
        // What the driver compiles and bins for a frame leaves free blocks all over the heaps.
        if (++_state->framesUndrawn == FRAMES_TO_REST) heap::giveBackFreePages();
        return;
    }
    _state->framesUndrawn = 0;
    _state->invalid = false;
    _state->drawnRevision = _state->engine.revision(ALL_LAYERS);

    const SystemClock realTime;
    const double start = realTime.seconds();
    Graphics& graphics = *_state->graphics;
    graphics.surface->prepare(screen().width, screen().height);
    graphics.device.beginFrame(screen().width, screen().height, gameTime());
    graphics.batch.beginFrame();
    _state->runWarmUps();
    _state->drawCameras();
    // A picture that covers the screen waits until the shaders of raw images are warm, and shows only its backdrop.
    if (_state->overlaysAreShown) {
        _state->drawOverlays();
        _state->overlaysDrawn |= !_state->overlays.empty();
    }
    graphics.surface->present();
    _state->lastFrame = {true, graphics.device.drawCalls(), realTime.seconds() - start};
}

void RenderSystem::add(Camera& camera) {
    auto& passes = _state->passes;
    const auto comesLater = [&](const CameraPass& pass) { return pass.camera().order() > camera.order(); };
    passes.emplace(std::find_if(passes.begin(), passes.end(), comesLater), camera);
}

void RenderSystem::remove(Camera& camera) {
    std::erase_if(_state->passes, [&](const CameraPass& pass) { return &pass.camera() == &camera; });
    invalidate();
}

void RenderSystem::setLight(DirectionalLight& light) {
    _state->light = light;
}

Device& RenderSystem::device() const {
    if (!hasSurface()) throw core::InvalidOperationError("The renderer has no surface");
    return _state->graphics->device;
}

}  // namespace engine
