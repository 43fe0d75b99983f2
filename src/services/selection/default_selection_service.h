/*
 * Declares the service that owns both parts of the selection, the orbital position with its
 * satellite and the footprints, and hands them out by reference. Both live as long as the service,
 * and changes made through the references are changes to its state.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "services/content/kav_data_repository.h"
#include "services/selection/default_selected_footprints.h"
#include "services/selection/default_selected_orbital_position.h"

namespace kav::services::selectionService {

/// Learns the fleet's orbital positions through a start-up task, which it queues when it is made.
class DefaultSelectionService final : public SelectionService, public core::Tracked {
public:
    DefaultSelectionService(const std::shared_ptr<model::KAVDataRepository>& dataRepository,
                            const std::shared_ptr<task::StartupTaskExecutorService>& taskExecutorService);
    static void describe(tarvo::Description<DefaultSelectionService>& type);

    SelectedOrbitalPosition& selectedOrbitalPosition() override { return _selectedOrbitalPosition; }
    void selectOrbitalPosition(model::OrbitalPositionPtr orbitalPosition) override;
    int orbitalPositionCount() const override;
    void selectSatellite(model::SatellitePtr satellite) override;
    SelectedFootprints& selectedFootprints() override { return _selectedFootprints; }

    // The start-up task delivers its list here. It is kept for later lookups, and no event is
    // raised.
    void setOrbitalPosition(model::OrbitalPositionsPtr orbitalPositions);

private:
    model::OrbitalPositionPtr positionOf(const model::SatellitePtr& satellite) const;

    // Null until the start-up task has delivered it.
    model::OrbitalPositionsPtr _orbitalPositions;
    DefaultSelectedOrbitalPosition _selectedOrbitalPosition;
    // Not tied to the position: this class leaves the footprints as they are when another one is
    // selected.
    DefaultSelectedFootprints _selectedFootprints;
};

}  // namespace kav::services::selectionService
