/*
 * Chains the parts of the panel by their events: the chosen orbital position feeds the satellite
 * box, whose choice feeds the footprints list. Showing is asynchronous, as the panel appears on
 * the UI thread once the positions have arrived, and _open records whether it is still wanted by
 * then. The repository and the executor come from setup, which must run before show.
 */
#include "ui/screen/footprints/footprint_panel.h"

#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "engine/ui/controls/button.h"
#include "infrastructure/tasks/routine_executor.h"
#include "services/content/kav_data_repository.h"

namespace kav::ui::screen::footprintPanel {

using namespace halcyra::async;
using engine::Vector2;
using satellitePanel::smallPanel::SatelliteFootprintsPanel;

void FootprintPanel::describe(tarvo::Description<FootprintPanel>& type) {
    type.autoInject(&FootprintPanel::_selectedOrbitalPositionController, "_selectedOrbitalPositionController");
    type.autoInject(&FootprintPanel::_selectedSatelliteController, "_selectedSatelliteController");
    type.autoInject(&FootprintPanel::_satelliteFootprintsPanel, "_satelliteFootprintsPanel");
    type.injectionMethod(&FootprintPanel::setup, "kavDataRepository", "routineExecutor");
}

void FootprintPanel::setup(std::shared_ptr<model::KAVDataRepository> kavDataRepository,
                           std::shared_ptr<kav::utils::RoutineExecutor> routineExecutor) {
    _kavDataRepository = std::move(kavDataRepository);
    _routineExecutor = std::move(routineExecutor);
    // The links are made before show first fills the position box, so that its first choice
    // already runs down the whole chain.
    _selectedOrbitalPositionController->orbitalPositionChanged.add(_selectedSatelliteController.get(),
                                                                   &SelectedSatelliteController::setOrbitalPosition);
    _selectedSatelliteController->selectedSatelliteChanged.add(_satelliteFootprintsPanel.get(),
                                                               &SatelliteFootprintsPanel::setSatellite);
}

void FootprintPanel::onCreated() {
    _closeButton->clicked.add(this, &FootprintPanel::fireCloseEvent);
}

void FootprintPanel::show(Vector2 animationStartPosition, bool useHorizontalLinks) {
    _open = true;
    _selectedOrbitalPositionController->initialize();
    // The controller above makes its own request for the positions. This one ignores the result
    // and only times the appearance.
    TaskExecutor::startFor(*this,
                           RunOnUIThreadHelper::continueOnUIThread(_kavDataRepository->getOrbitalPositions(),
                                                                   _routineExecutor->asComponent()),
                           [=, this] { startPanelAppearance(animationStartPosition, useHorizontalLinks); });
}

void FootprintPanel::startPanelAppearance(Vector2 animationStartPosition, bool useHorizontalLinks) {
    if (_open) AnimatedToolPanel::show(animationStartPosition, useHorizontalLinks);
}

void FootprintPanel::hide(bool immediate, Callback closeFinished) {
    // Cleared even if the panel has not appeared yet: after show, hide and then the answer,
    // startPanelAppearance finds false and does nothing.
    _open = false;
    AnimatedToolPanel::hide(immediate, std::move(closeFinished));
}

}  // namespace kav::ui::screen::footprintPanel
