/*
 * Tracks which satellite is selected at the current orbital position. Selecting by pointer,
 * stepping forward or back and changing the position all end in `selectSatellite(int)`, the one
 * place that swaps the satellite and raises the event.
 */
#include "services/selection/default_selected_orbital_position.h"

#include "infrastructure/logging/logger.h"
#include "model/satellites/orbital_position.h"

namespace kav::services::selectionService {

using model::SatellitePtr;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<DefaultSelectedOrbitalPosition>();

constexpr int NONE = -1;

}  // namespace

void DefaultSelectedOrbitalPosition::selectSatellite(const SatellitePtr& satellite) {
    logger.Debug("Select satellite : {0}", satellite);
    selectSatellite(indexOf(satellite));
}

int DefaultSelectedOrbitalPosition::satelliteCount() const {
    return _orbitalPosition ? _orbitalPosition->Count() : 0;
}

void DefaultSelectedOrbitalPosition::selectNextSatellite() {
    // The check keeps the modulo from dividing by zero. Of three satellites, index 2 leads to 3 %
    // 3 = 0; with none selected, -1 leads to 0, the first.
    if (satelliteCount() > 0) selectSatellite((indexOf(_selectedSatellite.satellite()) + 1) % satelliteCount());
}

void DefaultSelectedOrbitalPosition::selectPreviousSatellite() {
    const int current = indexOf(_selectedSatellite.satellite());
    // Of three satellites, both 0 and -1 lead to 3 - 1 = 2, the last. Without satellites the
    // result is -1, which clears the selection.
    selectSatellite((current > 0 ? current : satelliteCount()) - 1);
}

void DefaultSelectedOrbitalPosition::setOrbitalPosition(model::OrbitalPositionPtr orbitalPosition, int index) {
    _orbitalPosition = std::move(orbitalPosition);
    _index = index;
    // Runs last, so a listener told of the cleared satellite already finds the new position and
    // index.
    selectSatellite(NONE);
}

void DefaultSelectedOrbitalPosition::selectSatellite(int index) {
    const SatellitePtr previous = _selectedSatellite.satellite();
    SatellitePtr next = index == NONE ? nullptr : core::required(_orbitalPosition, "The orbital position").Item(index);
    if (next == previous) return;

    _selectedSatellite.setSelectedSatellite(std::move(next));
    selectedSatelliteChanged.raise(previous, _selectedSatellite);
}

int DefaultSelectedOrbitalPosition::indexOf(const SatellitePtr& satellite) const {
    return _orbitalPosition ? _orbitalPosition->IndexOf(satellite) : NONE;
}

}  // namespace kav::services::selectionService
