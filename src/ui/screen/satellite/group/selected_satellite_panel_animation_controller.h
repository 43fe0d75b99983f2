#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
}
namespace kav::ui::animations {
class PanelAnimationController;
}

namespace kav::ui::screen::satellitePanel {

struct SelectedSatellitePanelAnimationControllerValues {
    engine::Handle<engine::Graphic> _iconBg;
    engine::Handle<engine::Transform> _satelliteIcon;
    engine::Handle<engine::Transform> _startDot;
    engine::Handle<engine::Transform> _endDot;
    engine::Handle<engine::Transform> _verticalLine;
    engine::Handle<engine::Transform> _horizontalLine;
    engine::Handle<engine::Graphic> _satelliteIconName;
    engine::Handle<engine::Graphic> _satelliteIconNameBg;
    float _timeScale = 1;         ///< The speed of the opening.
    float _reverseTimeScale = 1;  ///< That of the closing.
};

/// The screen darkens, the satellite's icon grows, a line is drawn from it and a panel unfolds at its end; and back.
class SelectedSatellitePanelAnimationController final : public engine::Component,
                                                        private SelectedSatellitePanelAnimationControllerValues {
public:
    using Values = SelectedSatellitePanelAnimationControllerValues;
    explicit SelectedSatellitePanelAnimationController(Values values) : Values(std::move(values)) {}

    /// The alpha that it has now is the one it has while the group is open.
    void setScreenOverlay(engine::Handle<engine::Graphic> overlay);

    /// A closing that still runs is abandoned, and its `completeAction` never comes.
    void playOpeningAnimation(animations::PanelAnimationController& panelAnimationController);
    void playClosingAnimation(std::function<void()> completeAction);

private:
    void finishRunningSequence() const;

    engine::Handle<engine::Graphic> _screenOverlay;
    float _screenOverlayAlpha = 1;
    engine::Sequence _sequence;
    engine::Sequence _closing;
};

}  // namespace kav::ui::screen::satellitePanel
