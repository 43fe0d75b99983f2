#pragma once

#include <functional>
#include <utility>

#include "engine/engine.h"
#include "ui/components/layout/screen_follower.h"
#include "view/globe/camera/touch_camera_controller.h"

namespace kav::view::orbitalPage::camera {

struct TouchSensitivityFollowerValues {
    /// How many degrees of the earth's surface the screen spans, for the screen as it is now.
    std::function<float()> _degreesAcross;
};

/// Keeps the touch control on its object true to a window that is resized or a phone that is turned: the ground stays
/// under the finger as the screen comes to span more or less of the earth.
class TouchSensitivityFollower final : public ui::utils::ScreenFollower, private TouchSensitivityFollowerValues {
public:
    using Values = TouchSensitivityFollowerValues;
    explicit TouchSensitivityFollower(Values values)
        : ScreenFollower(engine::screen()), Values(std::move(values)), _degrees(_degreesAcross()) {}

private:
    void onScreenChanged(const engine::Screen&) override {
        const float now = _degreesAcross();
        if (now != _degrees) object().get<TouchCameraController>().scaleSensitivity(now / std::exchange(_degrees, now));
    }

    float _degrees;
};

}  // namespace kav::view::orbitalPage::camera
