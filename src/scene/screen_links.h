#pragma once

#include <functional>

#include "core/handle.h"

namespace kav::ui::orbitalPage {
class EarthIconViewManager;
}
namespace kav::view::orbitalPage::camera {
class BlurToRenderTarget;
class TransitionCameraController;
}  // namespace kav::view::orbitalPage::camera

namespace kav::scene {

/// What a layout of the screen needs of the rest of the scene.
struct ScreenLinks {
    core::Handle<view::orbitalPage::camera::BlurToRenderTarget> blur;
    core::Handle<view::orbitalPage::camera::TransitionCameraController> transitions;
    core::Handle<ui::orbitalPage::EarthIconViewManager> icons;
    std::function<void()> quit;
};

}  // namespace kav::scene
