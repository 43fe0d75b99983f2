#pragma once

#include "infrastructure/container/description.h"
#include "services/content/kav_data_repository.h"
#include "services/fwd.h"
#include "services/path/path_request_sorter.h"

namespace kav::services::path {

/// Lists the ways a place can be served: through a suitable teleport, one of its satellites, and one of its footprints
/// on that satellite that covers the place. It loads the fleet with its first request. Main thread only.
class PathService final : public core::Tracked {
public:
    PathService(std::shared_ptr<model::KAVDataRepository> dataRepository, std::shared_ptr<PathServiceFilters> filters)
        : _dataRepository(std::move(dataRepository)), _filters(std::move(filters)) {}
    static void describe(tarvo::Description<PathService>& type);

    /// No way at all is an empty list. A load that fails, a footprint's too, fails the task.
    PathsTask GetPath(const PathRequestParameters& parameters, std::shared_ptr<const PathRequestSorter> sorter);

private:
    halcyra::async::TaskPtr<> load();

    std::shared_ptr<model::KAVDataRepository> _dataRepository;
    std::shared_ptr<PathServiceFilters> _filters;
    model::TeleportsPtr _teleports;
    model::SatellitesPtr _satellites;
};

}  // namespace kav::services::path
