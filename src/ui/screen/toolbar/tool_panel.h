#pragma once

#include <functional>

#include "core/event.h"
#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "services/panels/panels_service.h"

namespace kav::ui::screen {

using services::panels::PanelId;

/// A panel that a toolbar opens and closes. Positions are in the canvas's units from the centre of the screen.
class ToolPanel : public engine::Component {
public:
    using Callback = std::function<void()>;  ///< May be empty.

    core::Event<> closeRequested;

    PanelId panelId() const { return _panelId; }
    void fireCloseEvent() const { closeRequested.raise(); }
    float getScaledWidth() const;

    virtual void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) = 0;
    /// Moves the start of the connector line of a panel that is open.
    virtual void adjustLine(engine::Vector2 startPosition, bool useHorizontalLinks) = 0;
    /// `closeFinished` comes once the panel is inactive, but never after an immediate hiding.
    virtual void hide(bool immediate, Callback closeFinished) = 0;
    /// While the panel is closed: it is to be shown once the one before it has closed (true), or no longer is (false).
    virtual void awaitShow(bool awaited) { (void)awaited; }

protected:
    explicit ToolPanel(PanelId panelId) : _panelId(panelId) {}

private:
    PanelId _panelId;
};

/// A tool panel that comes and goes by the ToolPanelAnimationController on its object, as nearly all do.
/// A subclass with more to do overrides an operation and calls the one here.
class AnimatedToolPanel : public ToolPanel {
public:
    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;
    void adjustLine(engine::Vector2 startPosition, bool useHorizontalLinks) override;
    void hide(bool immediate, Callback closeFinished) override;
    /// The end of the closing animation.
    void onCloseFinished(const Callback& closeFinished) const;

protected:
    using ToolPanel::ToolPanel;

    /// At the end of the opening animation, unless the panel has been hidden meanwhile.
    virtual void onOpeningFinished() {}
    /// False from the moment it starts to close, though it can still be tapped.
    bool isShown() const { return _isShown; }

private:
    bool _isShown = false;
};

}  // namespace kav::ui::screen
