#pragma once

#include "engine/scene/rect_transform.h"
#include "ui/components/animations/tool_panel_animation_controller.h"

namespace kav::ui::screen::toolbar {
class MobileToolbarPanel;
}

namespace kav::ui::animations {

/// Slides a panel in from an edge of its parent until it stands beside the phone's toolbar, and out again.
/// A slide replaces the one that is running, whose callback then never comes.
class MobileToolPanelAnimationController final : public ToolPanelAnimationController {
public:
    explicit MobileToolPanelAnimationController(engine::Edge edge = engine::Edge::Right) : _edge(edge) {}

    void setToolbarPanel(engine::Handle<screen::toolbar::MobileToolbarPanel> toolbarPanel) {
        _toolbarPanel = std::move(toolbarPanel);
    }

    void startOpeningAnimation(engine::Vector2 startPosition, bool useHorizontalLink, Callback finishCallback) override;
    void startClosingAnimation(Callback finishCallback) override;

private:
    void onFrame() override;
    void startSlide(float from, float to, Callback finishCallback);
    float openInset() const;
    float closedInset() const;

    engine::Handle<screen::toolbar::MobileToolbarPanel> _toolbarPanel;
    engine::Edge _edge;
    // Insets from the edge.
    float _start = 0;
    float _dst = 0;
    double _startTime = 0;
    float _duration = 0;  ///< 0 while it rests.
    Callback _endAction;
};

struct MobileToolPanelScalerValues {
    engine::Handle<engine::RectTransform> _content;  ///< Not needed with a fixed width.
    float _maxWidthPercent = 100;                    ///< Of the screen's width.
    /// The panel keeps its proportions and is as high as the screen, unless that makes it too wide. Otherwise it takes
    /// all the width it may, and its content is made as high as the screen.
    bool _fixedWidth = false;
};

/// Fits a panel to the screen through the UIModuleScaler on its object, each time it is enabled.
class MobileToolPanelScaler final : public engine::Component, private MobileToolPanelScalerValues {
public:
    using Values = MobileToolPanelScalerValues;
    explicit MobileToolPanelScaler(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override;
};

}  // namespace kav::ui::animations
