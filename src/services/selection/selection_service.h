#pragma once

#include <vector>

#include "core/event.h"
#include "model/fwd.h"

/// What the user has selected: an orbital position, one of its satellites, and the footprints shown on the globe.
/// Events are raised after the change and hand over the live objects. Main thread only.
namespace kav::services::selectionService {

class SelectedSatellite {
public:
    virtual ~SelectedSatellite() = default;

    /// Null when none is selected.
    virtual model::SatellitePtr satellite() const = 0;
};

/// (previousSatellite, newSatellite)
using SelectedSatelliteChanged = core::Event<const model::SatellitePtr&, SelectedSatellite&>;

class SelectedOrbitalPosition {
public:
    virtual ~SelectedOrbitalPosition() = default;

    SelectedSatelliteChanged selectedSatelliteChanged;

    /// Null when none is selected.
    virtual model::OrbitalPositionPtr orbitalPosition() const = 0;
    /// Among the fleet's positions; -1 when it is none of them.
    virtual int index() const = 0;
    virtual SelectedSatellite& selectedSatellite() = 0;
    /// A satellite that is not at this position clears the selection, as null does.
    virtual void selectSatellite(const model::SatellitePtr& satellite) = 0;
    /// 0 without a position.
    virtual int satelliteCount() const = 0;
    /// Both wrap round, and do nothing without a position.
    virtual void selectNextSatellite() = 0;
    virtual void selectPreviousSatellite() = 0;
};

class SelectedFootprints {
public:
    virtual ~SelectedFootprints() = default;

    core::Event<const model::FootprintInfoPtr&> selectedFootprintAdded;
    core::Event<const model::FootprintInfoPtr&> selectedFootprintRemoved;
    /// After a footprint that could not be loaded has been taken out of the selection, so that where it was chosen
    /// can say so.
    core::Event<const model::FootprintInfoPtr&> selectedFootprintFailed;

    /// In the order they were added. Copy the list before changing the selection from within a walk over it.
    virtual const std::vector<model::FootprintInfoPtr>& selectedFootprints() const = 0;
    virtual int count() const = 0;
    /// Adds a second entry for a footprint that is selected already.
    virtual void addSelectedFootprint(model::FootprintInfoPtr footprint) = 0;
    /// Removes its first entry.
    virtual void removeSelectedFootprint(model::FootprintInfoPtr footprint) = 0;
    virtual void setSingleFootprintSelection(model::FootprintInfoPtr footprint) = 0;
    /// Takes a selected footprint whose geometry could not be loaded out of the selection, and keeps that it failed.
    /// Nothing happens for one that is not selected.
    virtual void failSelectedFootprint(model::FootprintInfoPtr footprint) = 0;
    /// The last added goes first.
    virtual void deselectAllFootprints() = 0;
    virtual bool isSelected(const model::FootprintInfoPtr& footprint) const = 0;
    /// Whether the footprint's last load failed: from its failure until it is added again, so that a row filled
    /// anew can still say so.
    virtual bool hasFailed(const model::FootprintInfoPtr& footprint) const = 0;
};

class SelectionService {
public:
    virtual ~SelectionService() = default;

    /// (previousOrbitalPosition, newOrbitalPosition)
    core::Event<const model::OrbitalPositionPtr&, SelectedOrbitalPosition&> selectedOrbitalPositionChanged;
    SelectedSatelliteChanged selectedSatelliteChanged;

    virtual SelectedOrbitalPosition& selectedOrbitalPosition() = 0;
    /// Null deselects. A change of position first clears the selected satellite.
    virtual void selectOrbitalPosition(model::OrbitalPositionPtr orbitalPosition) = 0;
    /// 0 until the fleet is loaded.
    virtual int orbitalPositionCount() const = 0;
    /// Together with its position. Nothing happens for a satellite that is at no loaded position.
    virtual void selectSatellite(model::SatellitePtr satellite) = 0;
    virtual SelectedFootprints& selectedFootprints() = 0;
};

}  // namespace kav::services::selectionService
