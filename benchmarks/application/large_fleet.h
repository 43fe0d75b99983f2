#pragma once

#include <string>

namespace benchmarks {

/// Fills `folder` with the sample server's content, its satellites, footprints and teleports `times` as many. The
/// copies stand a little further along the arc, and share the contours and maps of what they copy.
void writeLargeFleet(const std::string& folder, int times);

}  // namespace benchmarks
