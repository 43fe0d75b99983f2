#pragma once

#include <vector>

#include "core/event.h"
#include "engine/geometry/shapes.h"
#include "engine/touch/touch_point.h"

namespace kav::ui::utils::components {

/// Tells of each touch that begins inside, or outside, some rectangles of the screen.
class AreaClickWatcher final : public core::Tracked {
public:
    enum class ClickState { INSIDE, OUTSIDE };

    core::Event<> clickDetected;

    void enable(ClickState stateToNotify);
    void disable();
    /// In pixels from the lower left corner of the screen.
    void setAreas(std::vector<engine::Rect> areas) { _areas = std::move(areas); }

private:
    void onTouchesBegan(const engine::Touches& touches);

    std::vector<engine::Rect> _areas;
    ClickState _stateToNotify = ClickState::INSIDE;
};

}  // namespace kav::ui::utils::components
