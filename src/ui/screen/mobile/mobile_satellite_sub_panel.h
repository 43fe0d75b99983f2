#pragma once

#include "ui/screen/toolbar/tool_panel.h"

namespace kav::ui::screen::satellitePanel {

/// One of the phone's left panels, which tell of the selected satellite, teleport or office. None has a connector line.
class MobileSatelliteSubPanel : public AnimatedToolPanel {
public:
    /// From `show` until `hide`.
    bool open() const { return _open; }

    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) final;
    void adjustLine(engine::Vector2, bool) final {}
    void hide(bool immediate, Callback closeFinished) final;
    /// Does nothing once the panel has been hidden.
    void startPanelAppearance(engine::Vector2 animationStartPosition, bool useHorizontalLinks);

protected:
    using AnimatedToolPanel::AnimatedToolPanel;

    /// After every `show`, with the object active.
    virtual void onOpening() = 0;

private:
    bool _open = false;
};

}  // namespace kav::ui::screen::satellitePanel
