#pragma once

#include "engine/geometry/math.h"
#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

namespace kav::ui::screen::linkPanel {

/// Turns a sideways pull of the scroll view on its object into the next or previous link of the result panel there.
class LinkSwipe final : public engine::Component {
public:
    float CoolDown = 0.5f;  ///< Seconds after a swipe in which the view cannot be pulled.
    float Detection = 10;   ///< How far it must be pulled.

    void ScrollValueChanged(engine::Vector2 value);

private:
    void onCreated() override;
    void onFrame() override;

    engine::Handle<engine::ScrollView> _scrollView;
    float _remainingPause = 0;
};

}  // namespace kav::ui::screen::linkPanel
