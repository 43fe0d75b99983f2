#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "services/fwd.h"
#include "services/markers/static_markers_service.h"
#include "view/globe/satellites/satellite_selection_manager.h"

namespace kav::ui::orbitalPage::satellites {

class MultipleSatellitesOPView;
class SingleSatelliteOPView;

/// What the 3D markers and the flat strip have in common: a marker for each orbital position, built once, which shows
/// and follows the selection in one display mode. The object must be active until the markers are built.
class SatellitesView : public engine::Component {
protected:
    using StaticMarkersService = services::staticMarkers::StaticMarkersService;
    using DisplayMode = StaticMarkersService::SatelliteDisplayMode;

    explicit SatellitesView(DisplayMode shownIn) : _shownIn(shownIn) {}

    void follow(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                std::shared_ptr<StaticMarkersService> staticMarkersService,
                std::shared_ptr<services::analytics::AnalyticsService> analyticsService);
    void queueLoading(model::KAVDataRepository& repository, services::task::TaskExecutorService& taskExecutorService,
                      std::string taskName);

    OrbitalPositionView& instantiateView(const model::OrbitalPositionPtr& position,
                                         const engine::Template<SingleSatelliteOPView>& single,
                                         const engine::Template<MultipleSatellitesOPView>& group,
                                         float verticalBorder) const;
    /// Null for a satellite that has no marker, as none has before loading ends.
    OrbitalPositionView* viewOf(const model::SatellitePtr& satellite) const;

private:
    virtual OrbitalPositionView& createView(const model::OrbitalPositionPtr& position) = 0;
    virtual void onViewsCreated() = 0;
    virtual bool acceptsClickOn(const model::OrbitalPosition& position) const = 0;

    void onEnabled() override;
    void onDisabled() override;
    void build(const model::OrbitalPositions& positions);
    void applyDisplayMode() const;

    DisplayMode _shownIn;
    std::shared_ptr<StaticMarkersService> _staticMarkersService;
    std::optional<SatelliteSelectionManager> _satelliteSelectionManager;
    bool _loadingDone = false;
};

}  // namespace kav::ui::orbitalPage::satellites
