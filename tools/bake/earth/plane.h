#pragma once

#include "bake/sources/atlas.h"

/// Geometry that takes longitude and latitude for the x and y of a plane.
namespace bake {

/// How long a degree of longitude is at that latitude, in degrees of latitude.
double parallelScale(double lat);

double distanceToSegment(LonLat point, LonLat from, LonLat to);

/// The line without the points that it can lose while staying within `tolerance` of them. Its ends are kept.
Line simplified(const Line& line, double tolerance);

}  // namespace bake
