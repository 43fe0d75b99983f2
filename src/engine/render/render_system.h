#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/handle.h"
#include "engine/engine.h"
#include "engine/geometry/color.h"
#include "engine/geometry/shapes.h"

namespace engine {

class Bitmap;
class Camera;
class Device;
class DirectionalLight;
class Material;
class Mesh;
class QuadBatch;
class Surface;
class TextMesh;
class Texture;

/// Draws over all cameras, in a world of one unit to a pixel with its origin at the centre of the screen.
class Overlay {
public:
    virtual void drawOverlay(QuadBatch& batch) = 0;

protected:
    ~Overlay() = default;
};

/// Of the last frame.
struct FrameStatistics {
    bool drawn = false;
    int drawCalls = 0;
    double drawSeconds = 0;  ///< Real time spent issuing and presenting it; `finish` waits for the rest.
};

/// Of the graphics context's objects.
struct ResourceCounts {
    int textures = 0;
    int alive = 0;  ///< Of every kind.
    int everMade = 0;
};

struct VisibleText {
    core::Handle<TextMesh> mesh;
    std::string text;  ///< Without markup.
    Rect screenBounds;
};

/// Draws the cameras in their order and then the overlays, in each frame in which a layer was marked as changed or a
/// camera sees differently. Until it has a surface it draws nothing, and all else works.
class RenderSystem final : public System {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    static RenderSystem& current() { return Engine::current().system<RenderSystem>(); }

    /// Once.
    void attach(std::unique_ptr<Surface> surface);
    bool hasSurface() const;

    /// Overlays are drawn in the order they were added. One must be removed before it goes.
    void addOverlay(Overlay& overlay);
    void removeOverlay(Overlay& overlay);

    /// The enabled ones, in the order they are drawn.
    std::vector<Camera*> cameras() const;
    /// The text meshes that are not transparent and reach into the viewport of a camera that draws them to the screen.
    std::vector<VisibleText> visibleTexts() const;

    /// Has a coming frame compile the material's shader and upload its textures, so that its first use does not stall.
    /// `sample` is any mesh with the channels it will be drawn with. Frames take one warm-up each, in order.
    void warmUp(std::shared_ptr<const Material> material, std::shared_ptr<const Mesh> sample = nullptr);
    /// The same for the passes of a post effect's material, the first reading a camera's frame, of the screen's size,
    /// and each other the render texture that the one before drew, of that size halved `shrink` times.
    void warmUpEffect(std::shared_ptr<const Material> material, std::vector<int> passes, int shrink = 0);
    /// The overlays cover the screen from now on: the cameras are not drawn, and until the shaders of raw images are
    /// warm, neither are the overlays. The screen shows `backdrop` meanwhile. The frame that first draws the overlays
    /// takes neither a warm-up nor preloads.
    void cover(Color backdrop);
    /// Has the cameras drawn again once every warm-up queued so far has run. Where frames have been drawn meanwhile, a
    /// frame without warm-ups makes the pictures that cameras are kept in, each camera is then drawn alone in a frame
    /// beneath the overlays, and then all of them.
    void uncover();
    /// Whether the cameras have yet to come back after `uncover`, in a renderer that draws frames of its own accord
    /// (one that draws only when a picture is asked for brings them back with that picture).
    bool uncovering() const;
    /// Has the graphics side take the texture before its first use, a few textures in each frame from the next one on,
    /// so that neither that use nor any frame stalls. Best with its upload prepared.
    void preload(std::shared_ptr<const Texture> texture);
    /// Of the textures given to `preload` that the graphics side has not taken yet.
    int preloading() const;
    /// The same for a mesh, a few megabytes of it in each frame, so that no frame stalls on a large one. One that is
    /// let go meanwhile is passed over, and one that is drawn meanwhile is taken whole.
    void preload(const std::shared_ptr<const Mesh>& mesh);
    /// Whether the graphics side has yet to take all of a mesh given to `preload`.
    bool preloading(const Mesh& mesh) const;
    /// Has the next frame drawn, as when a window has lost its picture.
    void invalidate();
    /// Nothing is drawn while paused; what changes meanwhile is drawn afterwards.
    void setPaused(bool paused);

    const FrameStatistics& lastFrame() const;
    ResourceCounts resourceCounts() const;
    /// Waits until all that was issued is drawn.
    void finish();
    /// The last frame drawn to an offscreen surface, in RGB. Throws InvalidOperationError without a surface.
    Bitmap readPixels();

    void onDraw() override;

private:
    friend class Camera;
    friend class DirectionalLight;
    friend class PostEffect;

    void add(Camera& camera);
    void remove(Camera& camera);
    void setLight(DirectionalLight& light);
    Device& device() const;

    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
