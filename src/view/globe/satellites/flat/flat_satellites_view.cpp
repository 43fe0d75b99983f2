/*
 * Lays the markers out along a strip, at a number of pixels per degree that grows with the zoom.
 * Injection stores the camera and queues the loading; createView then collects each marker's
 * placer, and onViewsCreated spreads crowded markers before placing them for the first time. After
 * that, a camera move or a changed viewport places them all again and shifts the strip with the
 * latitude. The spreading alters the longitudes held by the placers, which each later placement
 * reads.
 */
#include "view/globe/satellites/flat/flat_satellites_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "services/content/kav_data_repository.h"
#include "view/globe/camera/camera_moved_notifier.h"
#include "view/globe/satellites/flat/orbital_position_view_placer.h"

namespace kav::ui::orbitalPage::satellites {

using view::orbitalPage::camera::CameraMovedNotifier;

namespace {

// A limit is needed because parting one pair can push a marker into its next neighbour, so a
// crowded strip may not settle.
constexpr int MAX_SPREADING_PASSES = 100;
// In pixels. A pass that finds no larger overlap is the last.
constexpr float TOLERATED_OVERLAP = 1;

}  // namespace

void FlatSatellitesView::describe(tarvo::Description<FlatSatellitesView>& type) {
    type.injectionMethod(&FlatSatellitesView::inject, "kavDataRepository", "taskExecutorService", "selectionService",
                         "cameraPositionController", "staticMarkersService", "analyticsService");
}

void FlatSatellitesView::inject(model::KAVDataRepository& kavDataRepository,
                                services::task::StartupTaskExecutorService& taskExecutorService,
                                std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                std::shared_ptr<CameraMovedNotifier> cameraPositionController,
                                std::shared_ptr<StaticMarkersService> staticMarkersService,
                                std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    // Stored before the loading is queued, since onViewsCreated relies on it.
    _cameraPositionController = std::move(cameraPositionController);
    follow(std::move(selectionService), std::move(staticMarkersService), std::move(analyticsService));
    queueLoading(kavDataRepository, taskExecutorService, "FlatSatelliteView");
    setEnabled(true);
}

OrbitalPositionView& FlatSatellitesView::createView(const model::OrbitalPositionPtr& position) {
    OrbitalPositionView& view =
        instantiateView(position, _singleSatelliteOpViewTemplate, _multipleSatellitesOpViewTemplate,
                        _verticalBorder * transform().localScale().y);
    // The order of creation counts: spreadSatellites compares each entry only with the next one.
    _orbitalPositions.emplace_back(view.viewPlacer());
    return view;
}

void FlatSatellitesView::onViewsCreated() {
    _cameraPositionController->cameraMoved.add(this, &FlatSatellitesView::cameraPositionController_onCameraMoved);
    // Done once, at the scale of zoom level 0; a larger scale only widens the gaps.
    ajdustPositions(_iconWidth);
    cameraPositionController_onCameraMoved();
}

// The viewport stays empty until the first placement, so layouts before that do nothing.
void FlatSatellitesView::onAfterLayout() {
    // A resized window or a phone's panel changes the viewport while the camera stands still.
    if (_viewport && *_viewport != _cameraPositionController->getViewportRect())
        cameraPositionController_onCameraMoved();
}

void FlatSatellitesView::ajdustPositions(float elementWidth) const {
    for (int pass = 0; pass < MAX_SPREADING_PASSES; ++pass)
        if (spreadSatellites(elementWidth) <= TOLERATED_OVERLAP) return;
}

// For example, at 10 pixels a degree and a width of 100, markers at 0° and 4° have a gap of 40 -
// 100 = -60. Each moves by 3°, to -3° and 7°, which are 100 pixels apart, and the pass returns 60.
float FlatSatellitesView::spreadSatellites(float width) const {
    std::vector<float> offsets(_orbitalPositions.size());
    float largestOverlap = 0;
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const float degrees = _orbitalPositions[i + 1]->adjustedPosition() - _orbitalPositions[i]->adjustedPosition();
        const float gap = degrees * _minDegreeToPixel - width;
        if (gap >= 1) continue;
        // Added, because this marker may already carry a push from its western neighbour; the
        // eastern one has none yet, so its offset is simply set.
        offsets[i] += gap / 2 / _minDegreeToPixel;
        offsets[i + 1] = -gap / 2 / _minDegreeToPixel;
        largestOverlap = std::max(largestOverlap, -gap);
    }
    // Applied after the loop, so that every gap in a pass is measured from the same positions.
    if (largestOverlap > 0)
        for (size_t i = 0; i < offsets.size(); ++i)
            _orbitalPositions[i]->setAdjustedPosition(_orbitalPositions[i]->adjustedPosition() + offsets[i]);
    return largestOverlap;
}

void FlatSatellitesView::cameraPositionController_onCameraMoved() {
    const CameraMovedNotifier& camera = *_cameraPositionController;
    // Equal zoom steps multiply the scale by equal factors: between 4 and 64 pixels, zoom level
    // 0.5 gives 16.
    const float degreeToPixel = _minDegreeToPixel * std::pow(_maxDegreeToPixel / _minDegreeToPixel, camera.zoomLevel());
    _viewport = camera.getViewportRect();
    for (const auto& placer : _orbitalPositions) placer->place(camera.longitude(), degreeToPixel, *_viewport);

    const float height = (rect().height() + _verticalBorder) * transform().localScale().y;
    // Half the room left over: a screen of 1000 and a strip of 400 let it travel 300 either way.
    const float travel = (static_cast<float>(engine::screen().height) - height) / 2;
    const float northwards = std::clamp(camera.latitude() / _maxLatitude, -1.f, 1.f);
    // The sign is reversed because the equator sinks in the view as the camera goes north.
    transform().setLocalPosition({transform().localPosition().x, -travel * northwards, 0});
}

}  // namespace kav::ui::orbitalPage::satellites
