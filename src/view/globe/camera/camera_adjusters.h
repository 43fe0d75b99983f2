#pragma once

// Not used by the application; kept for cameras that fit their target to the screen.

#include "engine/scene/component.h"

/// Each fits the camera on its own object to the screen, once, on its first frame.
namespace kav::view::orbitalPage::camera {

/// Gives the camera's target texture the size of the screen.
class CameraRenderTargetAdjuster final : public engine::Component {
    void onFirstFrame() override;
};

/// Makes a unit of an orthographic camera one pixel.
class UICameraAdjuster final : public engine::Component {
    void onFirstFrame() override;
};

}  // namespace kav::view::orbitalPage::camera
