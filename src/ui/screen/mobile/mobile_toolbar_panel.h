#pragma once

#include "engine/tween/tween.h"
#include "infrastructure/container/description.h"
#include "ui/screen/mobile/mobile_toolbar_button.h"

namespace engine {
class Button;
}

namespace kav::ui::screen::toolbar {

class ToolbarController;

struct MobileToolbarPanelValues {
    engine::Handle<engine::Button> _toggleButton;
    engine::Handle<ToolbarController> _toolbarController;
    engine::Handle<engine::RectTransform> _toolbar;  ///< The strip, anchored on its parent's left edge.
    float _transitionDuration = 0.3f;
    std::vector<engine::Handle<MobileToolbarButton>> _buttons;
};

/// The phone's strip of tool buttons, which a toggle slides in from the right and out again. The strip is as wide as
/// this object, and is put away whenever this object changes size.
class MobileToolbarPanel final : public engine::Component, private MobileToolbarPanelValues {
public:
    using Values = MobileToolbarPanelValues;
    explicit MobileToolbarPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<MobileToolbarPanel>& type);
    void setup(services::panels::PanelsService& panelsService);

    float scaledWidth() const;

private:
    void onCreated() override;
    void onRectChanged() override;
    void onOpenPanelChanged(PanelId previousPanel, PanelId newPanel);
    void toggle();
    /// Without closing the open panel.
    void slide(bool visible);
    void shiftStrip(float shift) const;

    bool _toolbarVisible = false;
    engine::Tween _slide;
};

}  // namespace kav::ui::screen::toolbar
