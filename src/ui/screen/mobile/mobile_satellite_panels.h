/*
 * Ties three inner panels, for footprints, flat maps and details, to the phone's sub-panel
 * behaviour, so that each shows the selected satellite. The base class calls onOpening from show,
 * and all three also subscribe to selection changes in setup and refill themselves while open. The
 * container works from describe: it injects the inner panel by name and calls setup with the
 * services.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "model/fwd.h"
#include "services/fwd.h"
#include "ui/screen/mobile/mobile_satellite_sub_panel.h"

/// The phone's three panels for the selected satellite. Each fills itself when it opens.
namespace kav::ui::screen::satellitePanel {

namespace smallPanel {
class SatelliteFootprintsPanel;
}
class DetailedInfoPanel;
class Footprint2DPanel;

/// The checklist of footprints, which alone follows the selection while it is open.
class MobileSatelliteFootprintPanel final : public MobileSatelliteSubPanel {
public:
    explicit MobileSatelliteFootprintPanel(engine::Handle<smallPanel::SatelliteFootprintsPanel> footprintsPanel)
        : MobileSatelliteSubPanel(PanelId::MOBILE_SATELLITE_FOOTPRINTS), _footprintsPanel(std::move(footprintsPanel)) {}

    static void describe(tarvo::Description<MobileSatelliteFootprintPanel>& type);
    // Meant to be called once: each call adds another subscription to the selection.
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    /// Null leaves the checklist as it is.
    void setSatellite(const model::SatellitePtr& satellite) const;

private:
    // Also logs the opening, but only with a satellite selected.
    void onOpening() override;

    engine::Handle<smallPanel::SatelliteFootprintsPanel> _footprintsPanel;
    // Kept for as long as the panel lives: the subscription made in setup refers to the service
    // without owning it.
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

/// The footprints as flat maps.
class MobileSatelliteFootprints2DPanel final : public MobileSatelliteSubPanel {
public:
    explicit MobileSatelliteFootprints2DPanel(engine::Handle<Footprint2DPanel> panel)
        : MobileSatelliteSubPanel(PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D), _panel(std::move(panel)) {}

    static void describe(tarvo::Description<MobileSatelliteFootprints2DPanel>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

private:
    void onOpening() override;
    // Expects a satellite; both callers check for null first.
    void showMapsOf(const model::SatellitePtr& satellite) const;

    engine::Handle<Footprint2DPanel> _panel;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

// The details of the selected satellite. Unlike the other two it logs nothing, so its setup takes
// no analytics service.
class MobileSatelliteDetailsPanel final : public MobileSatelliteSubPanel {
public:
    explicit MobileSatelliteDetailsPanel(engine::Handle<DetailedInfoPanel> infoPanel)
        : MobileSatelliteSubPanel(PanelId::MOBILE_SATELLITE_DETAILS), _infoPanel(std::move(infoPanel)) {}

    static void describe(tarvo::Description<MobileSatelliteDetailsPanel>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService);

private:
    void onOpening() override;
    void showDetailsOf(const model::SatellitePtr& satellite) const;

    engine::Handle<DetailedInfoPanel> _infoPanel;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
};

}  // namespace kav::ui::screen::satellitePanel
