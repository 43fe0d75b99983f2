#pragma once

#include "engine/geometry/math.h"
#include "view/globe/satellites/satellites_view.h"

namespace engine {
class Camera;
}

namespace kav::ui::orbitalPage::satellites {

class WorldOrbitalPositionViewPlacer;

struct WorldSatellitesViewsManagerValues {
    engine::Template<SingleSatelliteOPView> _satelliteViewTemplate;
    engine::Template<MultipleSatellitesOPView> _groupViewTemplate;
    engine::Handle<engine::Camera> _camera;  ///< The globe's.
    // All three in globe radii.
    float _satellitesDistance = 1.6f;  ///< From the globe's centre.
    float _minDistanceToCamera = 0;    ///< Along the view; a marker that is nearer hides.
    float _minDist = 0;                ///< Beyond this distance from the camera a marker shrinks.
};

/// The markers on the geostationary arc, drawn far to near with the selected one on top. Its object's units are pixels
/// from the centre of the screen.
class WorldSatellitesViewsManager final : public SatellitesView, private WorldSatellitesViewsManagerValues {
public:
    using Values = WorldSatellitesViewsManagerValues;
    explicit WorldSatellitesViewsManager(Values values)
        : SatellitesView(DisplayMode::SATELLITES_3D), Values(std::move(values)) {}
    static void describe(tarvo::Description<WorldSatellitesViewsManager>& type);

    void inject(model::KAVDataRepository& satelliteRepository, services::task::TaskExecutorService& taskExecutorService,
                std::shared_ptr<services::selectionService::SelectionService> selectionService,
                std::shared_ptr<StaticMarkersService> staticMarkersService,
                std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    /// Both work on a hidden marker too, and do nothing for a satellite without one.
    void HighlightSatellite(const model::SatellitePtr& satellite) const;
    void UnhighlightSatellite(const model::SatellitePtr& satellite) const;

    /// False for a marker behind the globe.
    bool obitalPositionClickFilter(const model::OrbitalPosition& position) const;

private:
    OrbitalPositionView& createView(const model::OrbitalPositionPtr& position) override;
    void onViewsCreated() override;
    bool acceptsClickOn(const model::OrbitalPosition& position) const override;

    void onAfterLayout() override;
    void findSelectedPlacer();
    void stackMarkers();
    engine::Vector3 pointOf(const model::OrbitalPosition& position) const;

    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    // The markers are children of this object, and never destroyed before it.
    std::vector<WorldOrbitalPositionViewPlacer*> _orbitalPositions;
    const WorldOrbitalPositionViewPlacer* _selectedOrbitalPosition = nullptr;
};

}  // namespace kav::ui::orbitalPage::satellites
