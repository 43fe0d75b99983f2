#pragma once

#include "core/event.h"
#include "ui/screen/satellite/big/detailed_info_panel.h"
#include "ui/screen/satellite/big/footprint_2d_panel.h"

namespace engine {
class Button;
}
namespace kav::ui::utils::components {
class Accordion;
class AccordionElement;
}  // namespace kav::ui::utils::components

namespace kav::ui::screen::satellitePanel {

struct BigPanelValues {
    engine::Handle<engine::Text> _satelliteName;
    engine::Handle<DetailedInfoPanel> _detailedInfoPanel;
    engine::Handle<Footprint2DPanel> _footprint2DPanel;  ///< On the object of its section.
    engine::Handle<ui::utils::components::Accordion> _accordion;
    engine::Handle<engine::Button> _closeButton;
};

/// The expanded view of a selected satellite: its details, and its footprints as flat maps.
class BigPanel final : public engine::Component, private BigPanelValues {
public:
    using Values = BigPanelValues;
    explicit BigPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<BigPanel>& type);
    void setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    core::Event<> closeRequested;

    void setSatellite(const model::SatellitePtr& satellite);
    /// Once its object is active. It always opens on the maps.
    void show();
    void hide() { _detailedInfoPanel->hide(); }

private:
    void onCreated() override;
    void onSectionOpened(ui::utils::components::AccordionElement& section);

    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    model::SatellitePtr _satellite;
};

}  // namespace kav::ui::screen::satellitePanel
