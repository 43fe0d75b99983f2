#pragma once

#include <string>
#include <vector>

#include "bake/sources/atlas.h"

namespace bake {

/// The content of the borders file: a little-endian int32 count, then for each segment four float32, the longitude
/// and latitude of its two ends. Detail too fine to see is left out, and long stretches are cut into short ones.
std::string bordersFile(const std::vector<Line>& borders);

}  // namespace bake
