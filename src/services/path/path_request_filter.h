/*
 * Defines how one step of a path search narrows a list of candidates, and the bundle that hands
 * out a filter for teleports, one for satellites and one for footprints. The answer comes as a
 * task, so a filter may load data before it decides.
 */
#pragma once

#include <vector>

#include "async/tasks.h"
#include "services/path/path_request_parameters.h"

namespace kav::services::path {

/// One step of the search for paths: keeps the inputs that suit a request, in their order.
template <class T>
class PathRequestFilter {
public:
    using List = std::vector<std::shared_ptr<T>>;
    using ListTask = halcyra::async::TaskPtr<List>;

    virtual ~PathRequestFilter() = default;

    virtual ListTask Filter(const List& inputs, const PathRequestParameters& parameters) const = 0;
};

/// Keeps everything.
template <class T>
class SimplePathRequestFilter final : public PathRequestFilter<T> {
public:
    using List = typename PathRequestFilter<T>::List;

    halcyra::async::TaskPtr<List> Filter(const List& inputs, const PathRequestParameters&) const override {
        // The list is captured by copy, so the task does not need the caller's `inputs` to live
        // until it runs.
        return halcyra::async::Tasks::create([inputs] { return inputs; });
    }
};

class PathServiceFilters {
public:
    virtual ~PathServiceFilters() = default;

    virtual const PathRequestFilter<model::Teleport>& TeleportFilter() const = 0;
    virtual const PathRequestFilter<model::Satellite>& SatelliteFilter() const = 0;
    virtual const PathRequestFilter<model::FootprintInfo>& FootprintInfoFilter() const = 0;
};

}  // namespace kav::services::path
