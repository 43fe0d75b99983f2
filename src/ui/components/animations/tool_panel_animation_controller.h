#pragma once

#include <functional>

#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kav::ui {
class WhiteLineAngleController;
}

namespace kav::ui::animations {

class PanelAnimationController;

/// How a tool panel comes and goes. Positions are in the canvas's units from the centre of the screen.
class ToolPanelAnimationController : public engine::Component {
public:
    using Callback = std::function<void()>;  ///< May be empty.

    virtual void startOpeningAnimation(engine::Vector2 startPosition, bool useHorizontalLink,
                                       Callback finishCallback) = 0;
    virtual void startClosingAnimation(Callback finishCallback) = 0;
    virtual void adjustLine(engine::Vector2 /*animationStartPosition*/, bool /*useHorizontalLinks*/) {}
};

struct LargeScreenToolPanelAnimationControllerValues {
    engine::Handle<WhiteLineAngleController> _whiteLine;
    engine::Handle<PanelAnimationController> _panelAnimationController;
    float _reverseTimeScale = 1;  ///< How much faster it closes than it opens.
};

/// A line is drawn from the toolbar's button to the panel's pivot, and the panel unfolds from it.
/// An animation that is still running jumps to its end before the next starts, so no callback is lost.
class LargeScreenToolPanelAnimationController final : public ToolPanelAnimationController,
                                                      private LargeScreenToolPanelAnimationControllerValues {
public:
    using Values = LargeScreenToolPanelAnimationControllerValues;
    explicit LargeScreenToolPanelAnimationController(Values values) : Values(std::move(values)) {}

    void setWhiteLine(engine::Handle<WhiteLineAngleController> line) { _whiteLine = std::move(line); }

    void startOpeningAnimation(engine::Vector2 startPosition, bool useHorizontalLink, Callback finishCallback) override;
    void startClosingAnimation(Callback finishCallback) override;

private:
    engine::Sequence _sequence;
};

}  // namespace kav::ui::animations
