#pragma once

#include "async/task.h"
#include "model/fwd.h"

namespace kav::model::inline satellites {

/// How the application obtains the fleet. All but the footprints is loaded once; a load that fails is tried again by
/// the next request. Main thread only.
class KAVDataRepository {
public:
    virtual ~KAVDataRepository() = default;

    /// Those that are on the arc and not deleted, in ascending longitude.
    virtual halcyra::async::TaskPtr<SatellitesPtr> getSatellites() = 0;
    virtual halcyra::async::TaskPtr<OrbitalPositionsPtr> getOrbitalPositions() = 0;
    virtual halcyra::async::TaskPtr<OfficesPtr> getOffices() = 0;
    virtual halcyra::async::TaskPtr<TeleportsPtr> getTeleports() = 0;

    /// Read anew on every request. Null when the footprint has no geometry, or that is not to be had.
    virtual halcyra::async::TaskPtr<FootprintPtr> getFootprint(const FootprintInfoPtr& footprintInfo) = 0;
};

}  // namespace kav::model::inline satellites
