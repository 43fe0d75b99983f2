/*
 * Draws one camera's picture and avoids repeating work while it holds still. look gathers what the
 * picture depends on and compares it with the last look; draw relies on the result, so look has to
 * come first in a frame. Depending on target, effects and change, draw then leaves a texture as it
 * is, draws directly, or goes through a kept frame that it copies to the screen.
 */
#include "engine/render/camera_pass.h"

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/post_effect.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

bool CameraPass::look(const std::optional<Vector3>& lightDirection) {
    const Transform& transform = _camera->transform();
    Sight sight{
        .view = {_camera->projection() * _camera->worldToView(), transform.position(),
                 lightDirection.value_or(-transform.forward())},
        .viewport = _camera->pixelRect(),
        .revision = Engine::current().revision(_camera->layers()),
    };
    for (const auto& component : _camera->object().components())
        if (auto* effect = dynamic_cast<PostEffect*>(component.get()))
            if (effect->isActiveAndEnabled() && effect->isWanted()) sight.effects.emplace_back(effect);

    // Compared before _sight is replaced. A frame that has once gone stale stays so until it is
    // redrawn, even if the picture returns to an earlier state.
    _changed = !_settled || sight != _sight;
    _frameIsCurrent &= !_changed;
    _sight = std::move(sight);
    return _changed;
}

void CameraPass::draw(Device& device, QuadBatch& batch, SceneRenderers& scene, bool isFirstOnScreen) {
    const bool opaque = _camera->clear() == Clear::ColorAndDepth;
    if (const auto target = _camera->targetTexture()) {
        if (!_changed) return;
        device.setTarget(target.get());
        device.setViewport(_sight.viewport);
        drawScene(device, batch, scene, opaque);
        runEffects(*target);
        return;
    }

    // Without effects, an opaque picture goes straight to the screen while it changes; the first
    // still frame draws it into the kept frame, and later ones just copy it. A camera that clears
    // depth alone has to leave what lies beneath, so without effects it does not use the frame.
    const bool throughFrame = !_sight.effects.empty() || (opaque && !_changed);
    device.setTarget(nullptr);
    // _frameIsCurrent stays false on this path, since the frame is refreshed in part only; the
    // first still frame draws it whole.
    if (throughFrame && _changed)
        if (const auto needed = neededArea(device)) return drawAndKeep(device, batch, scene, *needed);
    if (throughFrame && !_frameIsCurrent) {
        drawIntoFrame(device, batch, scene);
        device.setTarget(nullptr);
    }
    // Has to be asked before setViewport, after which the two would agree for any viewport.
    const bool coversScreen = throughFrame && _sight.viewport == device.viewport();
    if (isFirstOnScreen && !coversScreen) device.clearColor(_camera->background());
    device.setViewport(_sight.viewport);
    // When drawn directly, the first camera has had its background cleared above, hence no second
    // clear.
    if (throughFrame)
        device.copy(*_frame);
    else
        drawScene(device, batch, scene, opaque && !isFirstOnScreen);
}

void CameraPass::drawScene(Device& device, QuadBatch& batch, SceneRenderers& scene, bool clearColor) {
    const DrawList list(*_camera, scene);
    if (clearColor) device.clearColor(_camera->background());
    if (list.usesDepth()) device.clearDepth();
    device.setView(_sight.view);
    _settled = list.draw(device, batch);
}

void CameraPass::prepare(Device& device) {
    // The same cases in which draw may use the frame. Size and effects come from _sight, so look
    // has to have run.
    const bool opaque = _camera->clear() == Clear::ColorAndDepth;
    if (!_camera->targetTexture() && (opaque || !_sight.effects.empty())) targetFrame(device);
}

void CameraPass::drawIntoFrame(Device& device, QuadBatch& batch, SceneRenderers& scene) {
    targetFrame(device);
    drawScene(device, batch, scene, true);
    _frameIsCurrent = true;
    runEffects(*_frame);
}

std::optional<Rect> CameraPass::neededArea(const Device& device) const {
    if (_sight.viewport != device.viewport() || _sight.effects.empty()) return std::nullopt;
    std::optional<Rect> needed;
    for (const auto& effect : _sight.effects) {
        const auto area = effect->neededArea(_sight.viewport.size());
        // One effect that cannot tell its area makes the whole picture necessary.
        if (!area) return std::nullopt;
        needed = enclosing(needed, *area);
    }
    return needed;
}

void CameraPass::drawAndKeep(Device& device, QuadBatch& batch, SceneRenderers& scene, const Rect& needed) {
    drawScene(device, batch, scene, true);
    sizeFrame(device);
    device.copyScreen(needed, *_frame);
    runEffects(*_frame);
}

void CameraPass::targetFrame(Device& device) {
    sizeFrame(device);
    device.setTarget(_frame.get());
}

void CameraPass::sizeFrame(const Device& device) {
    const glm::ivec2 size(_sight.viewport.size());
    if (!_frame) _frame = device.makeFrame(size.x, size.y);
    _frame->resize(size.x, size.y);
}

void CameraPass::runEffects(const RenderTexture& frame) const {
    for (const auto& effect : _sight.effects) console::guarded([&] { effect->onRenderImage(frame); });
}

}  // namespace engine
