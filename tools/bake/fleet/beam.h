#pragma once

#include <string>
#include <vector>

#include "bake/fleet/dice.h"
#include "bake/sources/lon_lat.h"

namespace bake::fleet {

/// An ellipse on the ground that an antenna is shaped for. Degrees of arc.
struct Target {
    std::string label;
    LonLat centre;
    double eastRadius = 0;
    double northRadius = 0;
    double tilt = 0;  ///< Anticlockwise.

    /// All that a satellite at that longitude sees.
    static Target global(double satelliteLongitude);

    bool isSpot() const;
    bool isGlobal() const;
};

/// A line of equal signal.
struct Contour {
    int level = 0;  ///< In dBW.

    /// Anticlockwise, ending on its first point. Longitudes never jump, so they may run on beyond ±180.
    std::vector<LonLat> ring;

    LonLat marker;  ///< Where its level is written: on the ring, south of the centre.
};

/// What one antenna lights up.
struct Lobe {
    Target target;
    std::vector<Contour> contours;  ///< The outermost first, each within the one before.
};

/// Shapes a beam for the target as the satellite sees it, and follows its rays down to the earth: far from the point
/// beneath the satellite it stretches, and it ends where dishes would point too low.
/// Throws ArgumentError when the target's centre is not well in view.
Lobe castBeam(double satelliteLongitude, const Target& target, int edgeLevel, Dice& dice);

}  // namespace bake::fleet
