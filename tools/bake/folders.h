#pragma once

#include <string>

namespace bake {

/// Where a subcommand reads and writes.
struct Folders {
    std::string sources;    ///< The outside data files, side by side: cities.pbf, countries-50m.json, ...
    std::string resources;  ///< The root of the packaged resources.
};

}  // namespace bake
