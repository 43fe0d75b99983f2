#pragma once

#include <functional>

#include "core/handle.h"
#include "ui/screen/link/link_display.h"

namespace kav::ui::orbitalPage {
class EarthIconViewManager;
}
namespace kav::view::orbitalPage::camera {
class BlurToRenderTarget;
class TransitionCameraController;
}  // namespace kav::view::orbitalPage::camera

namespace kav::recipes {

/// What a layout of the screen needs of the rest of the scene.
struct ScreenLinks {
    core::Handle<view::orbitalPage::camera::BlurToRenderTarget> blur;
    core::Handle<view::orbitalPage::camera::TransitionCameraController> transitions;
    core::Handle<ui::orbitalPage::EarthIconViewManager> icons;
    ui::screen::linkPanel::LinkDisplay linkDisplay;
    std::function<void()> quit;
};

}  // namespace kav::recipes
