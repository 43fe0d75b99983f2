#pragma once

#include <vector>

#include "services/content/content_tasks.h"

namespace kav::services::kavResourceAccessor::repositories {

struct KAVData {
    std::vector<model::SatellitePtr> Satellites;
    std::vector<model::TeleportPtr> Teleports;
};

/// The fleet and its footprints as model objects. Main thread only.
class KAVRepository {
public:
    virtual ~KAVRepository() = default;

    virtual TaskPtr<KAVData> GetSatellites() = 0;
    /// Null when the footprint has no geometry, or that is not to be had.
    virtual TaskPtr<model::FootprintPtr> GetFootprint(const model::FootprintInfoPtr& footprintInfo) = 0;
};

}  // namespace kav::services::kavResourceAccessor::repositories
