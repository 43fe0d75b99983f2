/*
 * Joins the selection of position, satellite and footprints into one service. A start-up task
 * loads the fleet's positions, which are then searched for a position's index and for the position
 * a satellite belongs to. A change of position passes down to the selected orbital position, which
 * clears its satellite, and satellite events come back up through the service.
 */
#include "services/selection/default_selection_service.h"

#include "async/tasks.h"
#include "infrastructure/logging/logger.h"
#include "model/satellites/orbital_position.h"

namespace kav::services::selectionService {

using halcyra::async::Tasks;
using namespace model;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<DefaultSelectionService>();

}  // namespace

DefaultSelectionService::DefaultSelectionService(
    const std::shared_ptr<KAVDataRepository>& dataRepository,
    const std::shared_ptr<task::StartupTaskExecutorService>& taskExecutorService) {
    const auto store = [this](const OrbitalPositionsPtr& loaded) { setOrbitalPosition(loaded); };
    // Until this task has stored the list, the position count is 0, a selected position gets index
    // -1 and selecting a satellite does nothing.
    taskExecutorService->execute(Tasks::continueFor(*this, dataRepository->getOrbitalPositions(), store),
                                 "Selection service");

    // Passes the inner event on, so that listeners of the service also hear of satellite changes
    // made directly on the selected orbital position.
    _selectedOrbitalPosition.selectedSatelliteChanged.add([this](const SatellitePtr& previous, SelectedSatellite& now) {
        selectedSatelliteChanged.raise(previous, now);
    });
}

void DefaultSelectionService::describe(tarvo::Description<DefaultSelectionService>& type) {
    type.constructor<KAVDataRepository, task::StartupTaskExecutorService>("dataRepository", "taskExecutorService");
}

void DefaultSelectionService::selectOrbitalPosition(OrbitalPositionPtr orbitalPosition) {
    logger.Debug("Select orbital position : {0}", orbitalPosition);
    const OrbitalPositionPtr previous = _selectedOrbitalPosition.orbitalPosition();
    // Selecting the current position again keeps its satellite; going on would clear it.
    if (orbitalPosition == previous) return;

    const int index = _orbitalPositions ? _orbitalPositions->IndexOf(orbitalPosition) : -1;
    _selectedOrbitalPosition.setOrbitalPosition(std::move(orbitalPosition), index);
    // Comes after the event for the cleared satellite, if there was one, which
    // `setOrbitalPosition` raises.
    selectedOrbitalPositionChanged.raise(previous, _selectedOrbitalPosition);
}

int DefaultSelectionService::orbitalPositionCount() const {
    return _orbitalPositions ? _orbitalPositions->Count() : 0;
}

void DefaultSelectionService::selectSatellite(SatellitePtr satellite) {
    OrbitalPositionPtr position = positionOf(satellite);
    if (!position) return;
    // The position must come first: changing it clears the satellite, and the satellite's index is
    // then looked up at the new position.
    selectOrbitalPosition(std::move(position));
    _selectedOrbitalPosition.selectSatellite(satellite);
}

void DefaultSelectionService::setOrbitalPosition(OrbitalPositionsPtr orbitalPositions) {
    _orbitalPositions = std::move(orbitalPositions);
}

OrbitalPositionPtr DefaultSelectionService::positionOf(const SatellitePtr& satellite) const {
    if (!_orbitalPositions) return nullptr;
    for (const OrbitalPositionPtr& position : *_orbitalPositions)
        if (position->IndexOf(satellite) >= 0) return position;
    return nullptr;
}

}  // namespace kav::services::selectionService
