#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace engine {
class Button;
}
namespace kav::ui::utils::components {
class Checkbox;
class SwitchButton;
}  // namespace kav::ui::utils::components

namespace kav::ui::screen {

struct StaticMarkersVisibilityPanelValues {
    engine::Handle<ui::utils::components::Checkbox> _officesCheckbox;
    engine::Handle<ui::utils::components::Checkbox> _teleportsCheckbox;
    engine::Handle<ui::utils::components::Checkbox> _connectionsCheckbox;
    engine::Handle<ui::utils::components::SwitchButton> _2D_3DSwitchButton;  ///< 2D is on the left.
    engine::Handle<engine::Button> _hideFootprintButton;
    engine::Handle<engine::Button> _clearAllButton;
    engine::Handle<engine::Button> _closeButton;
};

/// The filters: what stands on the globe, whether the satellites are in orbit or on a flat strip, and a fresh start.
class StaticMarkersVisibilityPanel final : public AnimatedToolPanel, private StaticMarkersVisibilityPanelValues {
public:
    using Values = StaticMarkersVisibilityPanelValues;
    explicit StaticMarkersVisibilityPanel(Values values)
        : AnimatedToolPanel(PanelId::FILTERS), Values(std::move(values)) {}

    static void describe(tarvo::Description<StaticMarkersVisibilityPanel>& type);
    void setup(std::shared_ptr<services::staticMarkers::StaticMarkersService> staticMarkersService,
               std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;

    void toggleOfficeVisibility(bool visible);
    void toggleTeleportsVisibility(bool visible);
    void toggleConnectionsVisibility(bool visible);
    void removeFootprints();
    /// Takes everything off the globe and deselects the satellite; the display mode stays.
    void clearAll();

private:
    void onCreated() override;
    void bindDisplayMode();

    std::shared_ptr<services::staticMarkers::StaticMarkersService> _staticMarkersService;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

}  // namespace kav::ui::screen
