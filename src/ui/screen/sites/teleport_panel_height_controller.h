#pragma once

#include "engine/scene/component.h"

namespace kav::ui::utils::components {
class MaxHeightLayout;
}

namespace kav::ui::screen::officePanel {

class TeleportFootprintPanel;

struct TeleportPanelHeightControllerValues {
    engine::Handle<ui::utils::components::MaxHeightLayout> _descriptionMaxHeightLayout;
    engine::Handle<TeleportFootprintPanel> _footprintsMaxHeightLayout;
    engine::Handle<engine::RectTransform> _header;
    engine::Handle<engine::RectTransform> _detailsHeader;
    engine::Handle<engine::RectTransform> _footprintsHeader;
    float _topMargin = 50;
    float _minHeight = 400;  ///< A section may always be this high.
};

/// Hangs the teleport popup below the top of the safe area, and lets its sections have the height that is left there.
/// It needs a PanelsSafeArea and a ScreenSizeChangedDetector among its parents.
class TeleportPanelHeightController final : public engine::Component, private TeleportPanelHeightControllerValues {
public:
    using Values = TeleportPanelHeightControllerValues;
    explicit TeleportPanelHeightController(Values values) : Values(std::move(values)) {}

    void adjustHeight() const;

private:
    void onCreated() override;
    void onEnabled() override { adjustHeight(); }
};

/// Puts its object on a whole pixel whenever it is enabled.
class ScreenPixelAligner final : public engine::Component {
    void onEnabled() override;
};

}  // namespace kav::ui::screen::officePanel
