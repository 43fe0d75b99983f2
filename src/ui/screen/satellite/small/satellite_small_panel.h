#pragma once

#include "core/event.h"
#include "ui/screen/satellite/small/satellite_footprints_panel.h"

namespace engine {
class Button;
}
namespace kav::ui::utils::components {
class Accordion;
class AccordionElement;
}  // namespace kav::ui::utils::components

namespace kav::ui::screen::satellitePanel::smallPanel {

struct SatelliteInfoPanelValues {
    engine::Handle<engine::Text> _nameLabel;
    engine::Handle<engine::Text> _positionLabel;
    engine::Handle<engine::Text> _descriptionLabel;
    engine::Handle<engine::ScrollView> _scrollView;  ///< Optional; goes back to its top for each satellite.
};

/// The general information of the small panel.
class SatelliteInfoPanel final : public engine::Component, private SatelliteInfoPanelValues {
public:
    using Values = SatelliteInfoPanelValues;
    explicit SatelliteInfoPanel(Values values) : Values(std::move(values)) {}

    void setSatellite(const model::SatellitePtr& satellite);

    /// Undoes the content's own wrapping: a line break stays only after a full stop.
    static std::string cleanupDescription(std::string_view description);
};

struct SatelliteSmallPanelValues {
    engine::Handle<engine::Text> _orbitalPositionLabel;
    engine::Handle<SatelliteInfoPanel> _satelliteInfoPanel;
    engine::Handle<SatelliteFootprintsPanel> _satelliteFootprintsPanel;  ///< On the object of its section.
    engine::Handle<engine::Button> _moreInfoButton;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<ui::utils::components::Accordion> _accordion;
};

/// The first view of a selected satellite: a few words about it, and its footprints to tick.
class SatelliteSmallPanel final : public engine::Component, private SatelliteSmallPanelValues {
public:
    using Values = SatelliteSmallPanelValues;
    explicit SatelliteSmallPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<SatelliteSmallPanel>& type);
    void setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    core::Event<> closeRequested;
    core::Event<> expandRequested;

    void setSatellite(const model::SatellitePtr& satellite);
    /// Unfolds the footprints.
    void open();

private:
    void onCreated() override;
    void onMoreInformationClicked();
    void onSectionOpened(ui::utils::components::AccordionElement& section);

    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    model::SatellitePtr _satellite;
};

}  // namespace kav::ui::screen::satellitePanel::smallPanel
