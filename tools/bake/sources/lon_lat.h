#pragma once

namespace bake {

/// A place on the earth, in degrees east and north.
struct LonLat {
    double lon = 0;
    double lat = 0;

    bool operator==(const LonLat&) const = default;
};

}  // namespace bake
