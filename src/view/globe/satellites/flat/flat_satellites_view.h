#pragma once

#include "engine/geometry/shapes.h"
#include "view/globe/satellites/satellites_view.h"

namespace kav::view::orbitalPage::camera {
class CameraMovedNotifier;
}

namespace kav::ui::orbitalPage::satellites {

struct FlatSatellitesViewValues {
    engine::Template<SingleSatelliteOPView> _singleSatelliteOpViewTemplate;
    engine::Template<MultipleSatellitesOPView> _multipleSatellitesOpViewTemplate;
    // Pixels to a degree of longitude at the zoom levels 0 and 1.
    float _minDegreeToPixel = 1;
    float _maxDegreeToPixel = 1;
    float _maxLatitude = 90;      ///< Of the camera, at which the strip is as far up or down as it goes.
    float _iconWidth = 100;       ///< The least room that a marker gets.
    float _verticalBorder = 100;  ///< Half of it stays clear at the top and at the bottom of the screen.
};

/// The markers as a horizontal strip over the globe, which slides with the camera so that it stays near the equator.
class FlatSatellitesView final : public SatellitesView, private FlatSatellitesViewValues {
public:
    using Values = FlatSatellitesViewValues;
    explicit FlatSatellitesView(Values values)
        : SatellitesView(DisplayMode::SATELLITES_2D), Values(std::move(values)) {}
    static void describe(tarvo::Description<FlatSatellitesView>& type);

    void inject(model::KAVDataRepository& kavDataRepository,
                services::task::StartupTaskExecutorService& taskExecutorService,
                std::shared_ptr<services::selectionService::SelectionService> selectionService,
                std::shared_ptr<view::orbitalPage::camera::CameraMovedNotifier> cameraPositionController,
                std::shared_ptr<StaticMarkersService> staticMarkersService,
                std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

private:
    OrbitalPositionView& createView(const model::OrbitalPositionPtr& position) override;
    void onViewsCreated() override;
    bool acceptsClickOn(const model::OrbitalPosition&) const override { return true; }

    void onAfterLayout() override;
    void ajdustPositions(float elementWidth) const;
    /// Pushes neighbours apart once, and returns the largest overlap that it found, in pixels.
    float spreadSatellites(float width) const;
    void cameraPositionController_onCameraMoved();

    std::vector<engine::Handle<OrbitalPositionViewPlacer>> _orbitalPositions;  ///< From west to east.
    std::shared_ptr<view::orbitalPage::camera::CameraMovedNotifier> _cameraPositionController;
    std::optional<engine::Rect> _viewport;  ///< The one for which the markers were placed.
};

}  // namespace kav::ui::orbitalPage::satellites
