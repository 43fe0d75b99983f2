#pragma once

#include "engine/scene/component.h"

namespace kav::ui::screen {
class ToolPanel;
}

namespace kav::ui::screen::mobileLeftPanels {

class LeftPanelTitleController;

struct LeftPanelsManagerValues {
    engine::Handle<LeftPanelTitleController> _titleController;
    engine::Handle<engine::RectTransform> _background;
    engine::Handle<engine::RectTransform> _hLine;
};

/// Fits the background, the title bar and the line beneath it to the panel that the ToolbarController on its object
/// shows. The object itself is as wide as the left toolbar.
class LeftPanelsManager final : public engine::Component, private LeftPanelsManagerValues {
public:
    using Values = LeftPanelsManagerValues;
    explicit LeftPanelsManager(Values values) : Values(std::move(values)) {}

    /// Hangs the line beneath the title bar, once that has its height.
    void setup() const;
    void hide() const { setShown(false); }
    /// How far down the panels start.
    float topOffset() const;

private:
    void onCreated() override;
    void onAfterLayout() override;
    void preparePanelChange(ToolPanel* panel);
    void setShown(bool shown) const;

    float _minWidth = 0;  ///< While one panel gives way to another.
    engine::Handle<engine::RectTransform> _currentPanel;
    engine::Handle<engine::RectTransform> _nextPanel;
};

}  // namespace kav::ui::screen::mobileLeftPanels
