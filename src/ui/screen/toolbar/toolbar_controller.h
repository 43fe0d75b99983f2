#pragma once

#include <vector>

#include "infrastructure/container/description.h"
#include "ui/screen/toolbar/tool_panel.h"
#include "ui/screen/toolbar/toolbar_button.h"

namespace tarvo {
class TarvoContext;
}

namespace kav::ui::screen::toolbar {

struct ToolbarControllerValues {
    std::vector<engine::Handle<ToolbarButton>> _buttons;
    std::vector<engine::Handle<ToolPanel>> _panels;  ///< Each needs a button with its id.
    bool useHorizontalLinks = false;                 ///< Panels open from their button's left edge.
};

/// Shows whichever of its panels the panels service names, one at a time: the next opens once the last has closed.
/// A layout may have several, each with panels of its own.
class ToolbarController final : public engine::Component, private ToolbarControllerValues {
public:
    using Values = ToolbarControllerValues;
    explicit ToolbarController(Values values) : Values(std::move(values)) {}

    using Values::useHorizontalLinks;

    /// Before each change, with the panel that is going to open; null when that is none of this toolbar's.
    core::Event<ToolPanel*> preparePanelChange;

    static void describe(tarvo::Description<ToolbarController>& type);
    void setup(tarvo::TarvoContext& context, std::shared_ptr<services::panels::PanelsService> panelsService);

    /// As a click on the button of the visible panel, if there is one.
    void closeAll();

private:
    void onButtonClicked(PanelId panelId);
    /// Tells the panel that is to come once the closing one has gone, and the one that no longer is.
    void awaitShowOf(ToolPanel* coming);
    void onOpenPanelChanged();
    void showOpenPanel();
    engine::Vector2 startPointOf(const ToolPanel& panel) const;

    engine::Handle<ToolPanel> _visiblePanel;
    bool _transitionPending = false;
    engine::Handle<ToolPanel> _awaited;  ///< To be shown once the closing panel has gone.
    std::shared_ptr<services::panels::PanelsService> _panelsService;
};

}  // namespace kav::ui::screen::toolbar
