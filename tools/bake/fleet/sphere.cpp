/*
 * Turns places into points of the unit sphere and back, so that directions and great circles
 * become sums of vectors.
 */
#include "bake/fleet/sphere.h"

#include <glm/geometric.hpp>

#include "bake/fleet/angles.h"

namespace bake::fleet {

glm::dvec3 pointOf(LonLat place) {
    const double lon = place.lon * radiansPerDegree;
    const double lat = place.lat * radiansPerDegree;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

LonLat placeOf(const glm::dvec3& point) {
    return {std::atan2(point.y, point.x) / radiansPerDegree,
            std::atan2(point.z, std::hypot(point.x, point.y)) / radiansPerDegree};
}

// East is the equator's point a quarter turn further on, which is level at every latitude and
// defined even at the poles. At 0°E 0°N, up is x, east is y and their cross product, north, is z.
Compass::Compass(LonLat place) : up(pointOf(place)), east(pointOf({place.lon + 90, 0})), north(glm::cross(up, east)) {}

glm::dvec3 Compass::walk(double eastwards, double northwards) const {
    const double degrees = std::hypot(eastwards, northwards);
    // Without a distance there is no heading, and the next line would divide by zero.
    if (degrees == 0) return up;
    const glm::dvec3 heading = (east * eastwards + north * northwards) / degrees;
    return up * std::cos(degrees * radiansPerDegree) + heading * std::sin(degrees * radiansPerDegree);
}

std::vector<LonLat> alongGreatCircles(const std::vector<LonLat>& stops) {
    std::vector<LonLat> path;
    for (size_t leg = 0; leg + 1 < stops.size(); ++leg) {
        const double degrees = arcBetween(stops[leg], stops[leg + 1]);
        const int steps = static_cast<int>(std::ceil(degrees));
        for (int step = 0; step < steps; ++step) {
            // An arc of 2.5 degrees takes three steps, at 0, 0.83 and 1.67; its end comes from the
            // next leg or from the line after the loops. Equal stops take no step.
            const double done = degrees * step / steps;
            // The weights are not divided by the sine of the whole arc, since placeOf ignores a
            // point's length.
            path.push_back(placeOf(pointOf(stops[leg]) * std::sin((degrees - done) * radiansPerDegree) +
                                   pointOf(stops[leg + 1]) * std::sin(done * radiansPerDegree)));
        }
    }
    if (!stops.empty()) path.push_back(stops.back());
    return path;
}

}  // namespace bake::fleet
