/*
 * Sizes a camera from the screen as it is on the first frame; later changes of the screen are not
 * followed.
 */
#include "view/globe/camera/camera_adjusters.h"

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace kav::view::orbitalPage::camera {

using engine::screen;

void CameraRenderTargetAdjuster::onFirstFrame() {
    const auto& target = object().get<engine::Camera>().targetTexture();
    core::required(target, "The camera's target texture").resize(screen().width, screen().height);
}

// The orthographic size is half the visible height: a screen 1080 pixels high gives 540.
void UICameraAdjuster::onFirstFrame() {
    object().get<engine::Camera>().setOrthographicSize(screen().height * 0.5f);
}

}  // namespace kav::view::orbitalPage::camera
