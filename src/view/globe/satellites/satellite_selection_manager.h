#pragma once

#include <functional>
#include <unordered_map>

#include "services/fwd.h"
#include "services/selection/selection_service.h"
#include "view/globe/satellites/markers/orbital_position_view.h"

namespace kav::ui::orbitalPage::satellites {

/// Joins the markers of one display mode to the selection, both ways: clicks select, and what is selected shows.
class SatelliteSelectionManager final : public core::Tracked {
public:
    /// True lets a click on that position's marker through.
    using OrbitalPositionClickFilter = std::function<bool(const model::OrbitalPosition&)>;
    using ViewBySatellite = std::unordered_map<model::SatellitePtr, engine::Handle<OrbitalPositionView>>;
    using ViewByPosition = std::unordered_map<model::OrbitalPositionPtr, engine::Handle<OrbitalPositionView>>;

    SatelliteSelectionManager(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                              OrbitalPositionClickFilter orbitalPositionClickFilter,
                              std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    /// The markers catch up with the selection, and follow it until `disable`.
    void enable();
    void disable();
    /// Called once, when the markers are built.
    void setSatellites(ViewBySatellite viewBySatellite, ViewByPosition viewsByOrbitalPosition);

    /// Null for a satellite that has no marker.
    OrbitalPositionView* viewOf(const model::SatellitePtr& satellite) const;

private:
    OrbitalPositionView* viewOf(const model::OrbitalPositionPtr& position) const;
    void showPresentSelection() const;

    void view_onOrbitalPositionSelectionChanged(const OrbitalPositionView& view) const;
    void view_onSatelliteClicked(const model::SatellitePtr& satellite) const;
    void selectionService_onSelectedOrbitalPositionChanged(
        const model::OrbitalPositionPtr& previous,
        const services::selectionService::SelectedOrbitalPosition& selected) const;
    void selectionService_onSelectedSatelliteChanged(
        const model::SatellitePtr& previous, const services::selectionService::SelectedSatellite& selected) const;
    void selectedFootprints_onChanged(const model::FootprintInfoPtr& footprint) const;
    void updateFootprintDot(const model::SatellitePtr& satellite) const;

    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    OrbitalPositionClickFilter _orbitalPositionClickFilter;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    ViewBySatellite _viewBySatellite;
    ViewByPosition _viewsByOrbitalPosition;
    bool _enabled = false;
};

}  // namespace kav::ui::orbitalPage::satellites
