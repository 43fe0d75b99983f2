#pragma once

#include "core/event.h"
#include "engine/scene/component.h"

namespace kav::ui::utils {

class ScreenSizeChangedDetector final : public engine::Component {
public:
    /// In the first frame that sees another size in pixels.
    core::Event<> screenSizeChanged;

private:
    void onCreated() override { recordSize(); }
    void onFrame() override;
    void recordSize();

    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace kav::ui::utils
