#pragma once

#include <vector>

#include "bake/sources/atlas.h"

namespace bake {

/// A country's largest piece of land, as a place for its name.
struct Mainland {
    double area = 0;   ///< Square degrees of arc.
    double width = 0;  ///< Degrees of arc from west to east.

    /// Points well inside it, the best first: far from any border or coast, and near the middle.
    std::vector<LonLat> spots;
};

Mainland mainlandOf(const Country& country);

}  // namespace bake
