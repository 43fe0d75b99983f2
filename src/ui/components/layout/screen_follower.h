#pragma once

#include <optional>

#include "engine/platform/platform.h"
#include "engine/scene/component.h"

namespace kav::ui::utils {

/// The one way that components hear the screen change, whether it is resized, turned or given another density: a
/// component that derives from this one is told in the first frame that it runs on another screen than the one it last
/// suited, or when it is enabled on one. Hence one that was hidden meanwhile catches up as it shows.
class ScreenFollower : public engine::Component {
protected:
    /// `suited`: the screen that the component already suits; without one, it is told when it is first enabled.
    explicit ScreenFollower(std::optional<engine::Screen> suited = std::nullopt) : _suited(suited) {}

    virtual void onScreenChanged(const engine::Screen& screen) = 0;
    /// So that the next check tells the component whatever the screen is.
    void forgetScreen() { _suited.reset(); }

    void onEnabled() override { followScreen(); }
    void onFrame() override { followScreen(); }

private:
    void followScreen();

    std::optional<engine::Screen> _suited;
};

}  // namespace kav::ui::utils
