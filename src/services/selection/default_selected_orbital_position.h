/*
 * Implements the selected satellite as a plain holder, and the selected orbital position around
 * it. The owner supplies the position together with its index, as the fleet's list is not known
 * here. Listeners get the same holder that `selectedSatellite` returns, so reading it later gives
 * the state at that time.
 */
#pragma once

#include "services/selection/selection_service.h"

namespace kav::services::selectionService {

class DefaultSelectedSatellite final : public SelectedSatellite {
public:
    model::SatellitePtr satellite() const override { return _satellite; }
    /// Raises nothing.
    void setSelectedSatellite(model::SatellitePtr satellite) { _satellite = std::move(satellite); }

private:
    model::SatellitePtr _satellite;
};

class DefaultSelectedOrbitalPosition final : public SelectedOrbitalPosition {
public:
    explicit DefaultSelectedOrbitalPosition(DefaultSelectedSatellite selectedSatellite = {})
        : _selectedSatellite(std::move(selectedSatellite)) {}

    model::OrbitalPositionPtr orbitalPosition() const override { return _orbitalPosition; }
    int index() const override { return _index; }
    SelectedSatellite& selectedSatellite() override { return _selectedSatellite; }
    void selectSatellite(const model::SatellitePtr& satellite) override;
    int satelliteCount() const override;
    void selectNextSatellite() override;
    void selectPreviousSatellite() override;

    /// Also clears the selected satellite.
    void setOrbitalPosition(model::OrbitalPositionPtr orbitalPosition, int index);
    /// By its place at the position; -1 for none.
    void selectSatellite(int index);

private:
    // -1 without a position, which `selectSatellite(int)` takes as no satellite.
    int indexOf(const model::SatellitePtr& satellite) const;

    model::OrbitalPositionPtr _orbitalPosition;
    // The place of the position in the fleet, not of the satellite at the position.
    int _index = -1;
    DefaultSelectedSatellite _selectedSatellite;
};

}  // namespace kav::services::selectionService
