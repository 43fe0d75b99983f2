#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class PostEffect;
class QuadBatch;
class SceneRenderers;

/// One camera's share of the frames. An opaque picture that holds still while others change is kept in a texture, as is
/// one that post effects work on, so that neither it nor the effects are drawn again. While a picture with effects
/// changes, only the part of it that they read is kept, where they say which.
class CameraPass {
public:
    explicit CameraPass(Camera& camera) : _camera(&camera) {}

    Camera& camera() const { return *_camera; }

    /// Looks at the camera, once a frame. True when its picture is no longer the one last drawn.
    bool look(const std::optional<Vector3>& lightDirection);
    /// The first camera on the screen also fills what lies around its viewport.
    void draw(Device& device, QuadBatch& batch, SceneRenderers& scene, bool isFirstOnScreen);
    /// Has the graphics side make the frame that the camera's picture is kept in now, rather than in the first frame
    /// that draws it. It makes a picture of the screen's size, which takes some milliseconds.
    void prepare(Device& device);

private:
    /// All that the picture depends on.
    struct Sight {
        ViewValues view;
        Rect viewport;
        std::uint64_t revision = 0;
        std::vector<Handle<PostEffect>> effects;

        bool operator==(const Sight&) const = default;
    };

    void drawScene(Device& device, QuadBatch& batch, SceneRenderers& scene, bool clearColor);
    void drawIntoFrame(Device& device, QuadBatch& batch, SceneRenderers& scene);
    /// What the effects read of a picture that covers the screen, where all of them know it.
    std::optional<Rect> neededArea(const Device& device) const;
    /// Straight to the screen, and into the frame only that part of it, which spares copying all of it.
    void drawAndKeep(Device& device, QuadBatch& batch, SceneRenderers& scene, const Rect& needed);
    /// Of the viewport's size, as the target.
    void targetFrame(Device& device);
    void sizeFrame(const Device& device);
    void runEffects(const RenderTexture& frame) const;

    Camera* _camera;
    Sight _sight;
    bool _changed = true;
    bool _settled = false;  ///< Whether drawing the same sight again would give the same picture.
    std::unique_ptr<RenderTexture> _frame;
    bool _frameIsCurrent = false;
};

}  // namespace engine
