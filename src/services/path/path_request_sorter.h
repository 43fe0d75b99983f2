#pragma once

#include <vector>

#include "async/task.h"
#include "model/places/path.h"
#include "services/path/path_request_parameters.h"

namespace kav::services::path {

using Paths = std::vector<model::Path>;
using PathsTask = halcyra::async::TaskPtr<Paths>;

class PathRequestSorter {
public:
    virtual ~PathRequestSorter() = default;

    virtual PathsTask Sort(const Paths& paths, const PathRequestParameters& parameters) const = 0;
};

/// Owned teleports before those of third parties; then, when there is a source, the nearer before the farther.
class PathComparer {
public:
    explicit PathComparer(const PathRequestParameters& parameters) : _parameters(parameters) {}

    /// Negative when `x` comes first. Throws ArgumentError for a teleport of unknown status.
    int Compare(const model::Path& x, const model::Path& y) const;

private:
    PathRequestParameters _parameters;
};

/// By PathComparer; equal paths keep their order.
class DefaultPathRequestSorter final : public PathRequestSorter {
public:
    PathsTask Sort(const Paths& paths, const PathRequestParameters& parameters) const override;
};

}  // namespace kav::services::path
