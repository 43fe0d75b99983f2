#pragma once

#include <string>

#include "bake/folders.h"

namespace bake::fleet {

struct FleetFolders {
    std::string description;  ///< The hand-written tables.
    std::string fonts;        ///< Holds Inter.
    std::string sample;       ///< Gets what the sample server serves.
};

/// Expands the description into the packaged fleet and the sample server's content.
void bakeFleet(const Folders& folders, const FleetFolders& fleetFolders);

}  // namespace bake::fleet
