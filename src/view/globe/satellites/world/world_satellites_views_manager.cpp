/*
 * Builds the 3D satellite markers and keeps them placed, stacked and selectable. Injection
 * subscribes to the selection and queues the loading; createView then adds a placer for each view
 * it makes, and the selected placer is looked up once the views exist and again whenever the
 * selection changes. After a layout, the placers first update themselves from one shared
 * visibility computer, and the stacking then sorts them by the distances they have just stored.
 * The list of placers is sorted in place, so its order is that of drawing, not of creation.
 */
#include "view/globe/satellites/world/world_satellites_views_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "model/satellites/orbital_position.h"
#include "services/content/kav_data_repository.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/satellites/markers/satellite_icon.h"
#include "view/globe/satellites/world/world_orbital_position_view_placer.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;

namespace {

using Manager = WorldSatellitesViewsManager;
using Placer = WorldOrbitalPositionViewPlacer;

/// The first icon beneath the object that shows whenever the object does.
SatelliteIcon* firstShownIcon(const SceneObject& object) {
    SatelliteIcon* icon = object.find<SatelliteIcon>();
    // Inactive children are skipped with all they contain, but the root's own state is not asked,
    // so a hidden marker still yields an icon. The search goes depth first and keeps the first
    // find.
    for (const auto& child : object.children())
        if (!icon && child->activeSelf()) icon = firstShownIcon(*child);
    return icon;
}

}  // namespace

void Manager::describe(tarvo::Description<Manager>& type) {
    type.injectionMethod(&Manager::inject, "satelliteRepository", "taskExecutorService", "selectionService",
                         "staticMarkersService", "analyticsService");
}

void Manager::inject(model::KAVDataRepository& satelliteRepository,
                     services::task::TaskExecutorService& taskExecutorService,
                     std::shared_ptr<services::selectionService::SelectionService> selectionService,
                     std::shared_ptr<StaticMarkersService> staticMarkersService,
                     std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _selectionService = std::move(selectionService);
    follow(_selectionService, std::move(staticMarkersService), std::move(analyticsService));
    queueLoading(satelliteRepository, taskExecutorService, "SatelliteView");
    // A change heard before the markers exist finds no placer; onViewsCreated looks again.
    _selectionService->selectedOrbitalPositionChanged.add(this, &Manager::findSelectedPlacer);
}

OrbitalPositionView& Manager::createView(const model::OrbitalPositionPtr& position) {
    OrbitalPositionView& view = instantiateView(position, _satelliteViewTemplate, _groupViewTemplate, 0);
    // The view's own object must carry the placer, so a template without one will not do.
    auto& placer = view.object().get<Placer>();
    placer.setup(position, pointOf(*position), view);
    _orbitalPositions.push_back(&placer);
    return view;
}

void Manager::onViewsCreated() {
    findSelectedPlacer();
}

Vector3 Manager::pointOf(const model::OrbitalPosition& position) const {
    return view::utils::CoordinateToWorldConverter::createPoint(position.longitude(), 0) * _satellitesDistance;
}

void Manager::findSelectedPlacer() {
    const model::OrbitalPositionPtr selected = _selectionService->selectedOrbitalPosition().orbitalPosition();
    // Pointers are compared, not longitudes: the selection must hold the very object that the
    // placer was given.
    const auto placer = std::find_if(_orbitalPositions.begin(), _orbitalPositions.end(),
                                     [&](const Placer* candidate) { return candidate->orbitalPosition() == selected; });
    // Null when the selected position has no marker here; the sorting then goes by distance alone.
    _selectedOrbitalPosition = placer == _orbitalPositions.end() ? nullptr : *placer;
}

void Manager::onAfterLayout() {
    // One computer for the whole pass judges all markers from the same camera position.
    const SatelliteVisibilityComputer computer(*_camera, _minDistanceToCamera);
    for (Placer* placer : _orbitalPositions) placer->update(computer, _minDist);
    stackMarkers();
}

void Manager::stackMarkers() {
    // Tells whether a is drawn before b, and so lies beneath it. The selected marker is never
    // before another, nor before itself, as a sort's strict ordering demands. With distances 3, 5
    // and 4 and the one at 5 selected, the order becomes 4, 3, 5.
    const auto iconViewSorter = [this](const Placer* a, const Placer* b) {
        if (a == _selectedOrbitalPosition) return false;
        return b == _selectedOrbitalPosition || a->distanceToCamera() > b->distanceToCamera();
    };
    // Sorting what is in order could swap equals, and a resting globe would be drawn again.
    if (std::is_sorted(_orbitalPositions.begin(), _orbitalPositions.end(), iconViewSorter)) return;
    std::sort(_orbitalPositions.begin(), _orbitalPositions.end(), iconViewSorter);
    // The last sibling is drawn on top, so the list's order becomes the stacking.
    for (size_t i = 0; i < _orbitalPositions.size(); ++i) _orbitalPositions[i]->object().setSiblingIndex(i);
}

bool Manager::obitalPositionClickFilter(const model::OrbitalPosition& position) const {
    // Judged by the camera as it stands at the click, not as it stood at the last layout. The
    // minimum distance plays no part in this test.
    return !SatelliteVisibilityComputer(*_camera, _minDistanceToCamera).isBehindGlobe(pointOf(position));
}

bool Manager::acceptsClickOn(const model::OrbitalPosition& position) const {
    return obitalPositionClickFilter(position);
}

void Manager::HighlightSatellite(const model::SatellitePtr& satellite) const {
    if (const OrbitalPositionView* view = viewOf(satellite))
        if (const SatelliteIcon* icon = firstShownIcon(view->object())) icon->Highlight();
}

void Manager::UnhighlightSatellite(const model::SatellitePtr& satellite) const {
    // Every icon, since the group may have opened or closed meanwhile.
    if (const OrbitalPositionView* view = viewOf(satellite))
        for (const SatelliteIcon* icon : view->object().findAllInChildren<SatelliteIcon>()) icon->Unhighlight();
}

}  // namespace kav::ui::orbitalPage::satellites
