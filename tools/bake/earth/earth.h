#pragma once

#include "bake/folders.h"

namespace bake {

/// Writes the folder earth/ of the resources: the tiles in colour/, normal/ and specular/, each named
/// tx_<column>_<row>.jpg, and borders.bytes, countries.txt and cities.txt.
void bakeEarth(const Folders& folders);

}  // namespace bake
