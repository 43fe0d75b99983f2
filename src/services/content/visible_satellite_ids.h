#pragma once

#include <vector>

#include "model/fwd.h"

namespace kav::services::kavResourceAccessor {

/// The names of the satellites that can be seen from a place.
struct VisibleSatelliteIds {
    std::vector<model::OptionalText> ids;

    auto begin() const { return ids.begin(); }
    auto end() const { return ids.end(); }
};

}  // namespace kav::services::kavResourceAccessor
