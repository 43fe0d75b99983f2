/*
 * Ranks paths by their teleport alone, first by its ownership and then by its distance to the
 * source. The sorting is done in a task on a copy of the list.
 */
#include "services/path/path_request_sorter.h"

#include <algorithm>
#include <compare>

#include "async/tasks.h"
#include "model/places/teleport.h"

namespace kav::services::path {

using model::Path;

int PathComparer::Compare(const Path& x, const Path& y) const {
    const model::TeleportStatus status = x.Teleport()->Status();
    // Differing statuses settle the order before distance counts: an owned teleport 40 degrees
    // away still precedes a third party's at 2.
    if (status != y.Teleport()->Status()) return status == model::TeleportStatus::Owned ? -1 : 1;

    const std::optional<model::Coordinate>& source = _parameters.SourceCoordinate();
    if (!source) return 0;
    const auto distance = [&](const Path& path) { return path.Teleport()->coordinate().degreeDistance(*source); };
    // A weak order ranks NaN as well; with a plain `<` a NaN distance would break the strict weak
    // ordering that std::stable_sort requires.
    const std::weak_ordering order = std::weak_order(distance(x), distance(y));
    return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
}

PathsTask DefaultPathRequestSorter::Sort(const Paths& paths, const PathRequestParameters& parameters) const {
    return halcyra::async::Tasks::create([paths, comparer = PathComparer(parameters)] {
        Paths sorted = paths;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Path& x, const Path& y) { return comparer.Compare(x, y) < 0; });
        return sorted;
    });
}

}  // namespace kav::services::path
