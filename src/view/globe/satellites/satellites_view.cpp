/*
 * Builds one marker for each orbital position, hands the markers to a selection manager and shows
 * them only in their own display mode. `follow` must run before the loaded positions reach
 * `build`, which uses the manager and the markers service unchecked. After that, activating or
 * deactivating the object is what connects the manager to the selection or cuts it off.
 */
#include "view/globe/satellites/satellites_view.h"

#include "async/run_on_ui_thread.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "model/satellites/orbital_position.h"
#include "services/content/kav_data_repository.h"
#include "view/globe/satellites/markers/orbital_position_views.h"

namespace kav::ui::orbitalPage::satellites {

using halcyra::async::RunOnUIThreadHelper;
using Murvane::Engine::Core::utils::SceneObjectUtils;

void SatellitesView::follow(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                            std::shared_ptr<StaticMarkersService> staticMarkersService,
                            std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _staticMarkersService = std::move(staticMarkersService);
    _staticMarkersService->satelliteDisplayModeChanged.add(this, &SatellitesView::applyDisplayMode);
    _satelliteSelectionManager.emplace(
        std::move(selectionService),
        [this](const model::OrbitalPosition& position) { return acceptsClickOn(position); },
        std::move(analyticsService));
    // `onEnabled` may have run already, when there was no manager to enable. If the object is
    // still inactive, `onEnabled` does it later.
    if (isActiveAndEnabled()) _satelliteSelectionManager->enable();
}

void SatellitesView::queueLoading(model::KAVDataRepository& repository,
                                  services::task::TaskExecutorService& taskExecutorService, std::string taskName) {
    // The markers are scene objects, so building them is left to a continuation on the UI thread.
    const auto buildMarkers = [this](const model::OrbitalPositionsPtr& positions) { build(*positions); };
    taskExecutorService.execute(
        RunOnUIThreadHelper::continueOnUIThreadWith(repository.getOrbitalPositions(), *this, buildMarkers),
        std::move(taskName));
}

void SatellitesView::build(const model::OrbitalPositions& positions) {
    SatelliteSelectionManager::ViewBySatellite bySatellite;
    SatelliteSelectionManager::ViewByPosition byPosition;
    for (const model::OrbitalPositionPtr& position : positions) {
        OrbitalPositionView& view = createView(position);
        byPosition[position] = view;
        // All satellites of a position lead to the same view. Two positions with one and three
        // satellites give two entries by position and four by satellite.
        for (const model::SatellitePtr& satellite : *position) bySatellite[satellite] = view;
    }
    // The manager gets the maps before `onViewsCreated`, so `viewOf` already finds the markers in
    // that hook.
    _satelliteSelectionManager->setSatellites(std::move(bySatellite), std::move(byPosition));
    onViewsCreated();
    // The flag must be set first, as `applyDisplayMode` does nothing without it.
    _loadingDone = true;
    applyDisplayMode();
}

OrbitalPositionView& SatellitesView::instantiateView(const model::OrbitalPositionPtr& position,
                                                     const engine::Template<SingleSatelliteOPView>& single,
                                                     const engine::Template<MultipleSatellitesOPView>& group,
                                                     float verticalBorder) const {
    // Any count other than 1 takes the group template, and that includes an empty position.
    if (position->Count() == 1) {
        auto& view = SceneObjectUtils::instanciateUIElement(single, object());
        view.setup(position);
        return view;
    }
    auto& view = SceneObjectUtils::instanciateUIElement(group, object());
    view.setup(position, verticalBorder);
    return view;
}

OrbitalPositionView* SatellitesView::viewOf(const model::SatellitePtr& satellite) const {
    return _satelliteSelectionManager ? _satelliteSelectionManager->viewOf(satellite) : nullptr;
}

void SatellitesView::applyDisplayMode() const {
    // A mode change during loading is passed over here, which keeps the object active. `build`
    // applies the mode in force once the markers exist.
    if (_loadingDone) object().setActive(_staticMarkersService->satelliteDisplayMode() == _shownIn);
}

void SatellitesView::onEnabled() {
    // Before `follow` there is no manager, and `follow` then enables it itself. A second call does
    // no harm, since `enable` ignores it.
    if (_satelliteSelectionManager) _satelliteSelectionManager->enable();
}

void SatellitesView::onDisabled() {
    // Selection changes made while hidden are not followed, and the next `enable` catches up with
    // them.
    if (_satelliteSelectionManager) _satelliteSelectionManager->disable();
}

}  // namespace kav::ui::orbitalPage::satellites
