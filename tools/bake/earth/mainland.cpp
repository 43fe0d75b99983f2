/*
 * Finds where a country's name can stand. mainlandOf weighs the outer ring of each polygon with
 * massOf, keeps the largest and passes it to spotsIn, which lays a grid over its bounds. Grid
 * points are tested and measured on a simplified copy with squeezed longitudes, then ranked by
 * their room and their closeness to the centroid, while the positions handed back are plain
 * longitudes and latitudes.
 */
#include "bake/earth/mainland.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bake/earth/plane.h"

namespace bake {
namespace {

constexpr int gridSize = 25;

/// A name is wider than it is tall, so room to the east and west counts for less.
constexpr double horizontalWeight = 0.6;

/// How much room a spot may give up for each degree that it comes nearer to the centroid.
constexpr double centrePull = 0.2;

/// The share of the roomiest spot's room that the others must have.
constexpr double leastRoom = 0.25;

struct Mass {
    double area = 0;
    LonLat centroid;
};

// Shoelace sums over consecutive points, so the ring must end on its first point. The winding
// direction cancels out of the centroid, and std::abs removes it from the area. For a square from
// 0 to 2 on both axes, twiceArea is 8 and each moment 24, which gives the centroid 24 / (3 * 8) =
// 1.
Mass massOf(const Line& ring) {
    double twiceArea = 0;
    LonLat moment;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const LonLat a = ring[i - 1];
        const LonLat b = ring[i];
        const double cross = a.lon * b.lat - b.lon * a.lat;
        twiceArea += cross;
        moment = {moment.lon + (a.lon + b.lon) * cross, moment.lat + (a.lat + b.lat) * cross};
    }
    if (twiceArea == 0) return {};
    const LonLat centroid = {moment.lon / (3 * twiceArea), moment.lat / (3 * twiceArea)};
    return {std::abs(twiceArea) / 2 * parallelScale(centroid.lat), centroid};
}

struct Bounds {
    LonLat min;
    LonLat max;

    // Takes the middle of a cell, so no point lies on the bounds themselves: column 0 is at 2% of
    // the width and column 24 at 98%.
    LonLat gridPoint(int column, int row) const {
        return {std::lerp(min.lon, max.lon, (column + 0.5) / gridSize),
                std::lerp(min.lat, max.lat, (row + 0.5) / gridSize)};
    }
};

Bounds boundsOf(const Line& ring) {
    Bounds bounds = {ring.front(), ring.front()};
    for (const LonLat point : ring) {
        bounds.min = {std::min(bounds.min.lon, point.lon), std::min(bounds.min.lat, point.lat)};
        bounds.max = {std::max(bounds.max.lon, point.lon), std::max(bounds.max.lat, point.lat)};
    }
    return bounds;
}

// Counts crossings over all the rings together, so a point in a hole is flipped back to outside.
bool contains(const Polygon& polygon, LonLat point) {
    bool inside = false;
    for (const Line& ring : polygon)
        for (std::size_t i = 1; i < ring.size(); ++i) {
            const LonLat a = ring[i - 1];
            const LonLat b = ring[i];
            // Counts an edge only if exactly one end is above the point. A vertex shared by two
            // edges is thus not counted twice, and level edges never reach the division below.
            if ((a.lat > point.lat) == (b.lat > point.lat)) continue;
            if (point.lon < a.lon + (point.lat - a.lat) / (b.lat - a.lat) * (b.lon - a.lon)) inside = !inside;
        }
    return inside;
}

double distanceToEdge(const Polygon& polygon, LonLat point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Line& ring : polygon)
        for (std::size_t i = 1; i < ring.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(point, ring[i - 1], ring[i]));
    return nearest;
}

/// The polygon with its longitudes scaled, and only as much detail as the grid can tell.
Polygon roughShape(Polygon polygon, double lonScale, double area) {
    for (Line& ring : polygon) {
        for (LonLat& point : ring) point.lon *= lonScale;
        // Half a grid cell of a square with this area: for 2500 square degrees, 50 / 50 = 1
        // degree.
        ring = simplified(ring, std::sqrt(area) / (2 * gridSize));
    }
    return polygon;
}

std::vector<LonLat> spotsIn(const Polygon& polygon, const Mass& mass, const Bounds& bounds) {
    struct Spot {
        LonLat position;
        double room;
        double merit;
    };
    const double lonScale = parallelScale(mass.centroid.lat) * horizontalWeight;
    const Polygon shape = roughShape(polygon, lonScale, mass.area);

    std::vector<Spot> spots;
    double mostRoom = 0;
    for (int cell = 0; cell < gridSize * gridSize; ++cell) {
        const auto [lon, lat] = bounds.gridPoint(cell % gridSize, cell / gridSize);
        if (!contains(shape, {lon * lonScale, lat})) continue;
        const double room = distanceToEdge(shape, {lon * lonScale, lat});
        const double offCentre = std::hypot((lon - mass.centroid.lon) * lonScale, lat - mass.centroid.lat);
        // The tests above need the ring's own longitudes, which may run past 180°; only the result
        // is wrapped, so 190 becomes -170. A spot with room 3 that is 5 off centre has merit 2 and
        // loses to one with room 2.5 at the centroid.
        spots.push_back({{std::remainder(lon, 360), lat}, room, room - centrePull * offCentre});
        mostRoom = std::max(mostRoom, room);
    }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.merit > b.merit; });

    std::vector<LonLat> positions;
    // The roomiest spot passes its own test, so the list is empty only if no grid point fell
    // inside the shape.
    for (const Spot& spot : spots)
        if (spot.room >= leastRoom * mostRoom) positions.push_back(spot.position);
    return positions;
}

}  // namespace

Mainland mainlandOf(const Country& country) {
    const Polygon* largest = nullptr;
    Mass mass;
    // Holes are not subtracted. The comparison is strict, so of equal polygons the first stays,
    // and one without area is never chosen.
    for (const Polygon& polygon : country.polygons)
        if (const Mass candidate = massOf(polygon.front()); candidate.area > mass.area) {
            largest = &polygon;
            mass = candidate;
        }
    if (!largest) return {};

    const Bounds bounds = boundsOf(largest->front());
    return {.area = mass.area,
            .width = (bounds.max.lon - bounds.min.lon) * parallelScale(mass.centroid.lat),
            .spots = spotsIn(*largest, mass, bounds)};
}

}  // namespace bake
