/*
 * Tests a place against a footprint by going down from features to polygons to edges, where
 * crossings of a ray are counted. One hit in any feature is enough.
 */
#include "services/geometry/footprint_utils.h"

#include <algorithm>

namespace kav::utils {

bool FootprintUtils::IsPointInside(float lon, float lat, const model::Footprint& footprint) {
    return std::any_of(footprint.features.begin(), footprint.features.end(),
                       [&](const model::KAVFeature& feature) { return IsPointInside(lon, lat, feature); });
}

bool FootprintUtils::IsPointInside(float lon, float lat, const model::KAVFeature& feature) {
    const auto& polygons = feature.geometry.polygons;
    const auto& references = feature.properties.largest_footprint;
    return std::any_of(references.begin(), references.end(), [&](const auto& reference) {
        // As a size_t, a negative integer index would become huge, so the one comparison below
        // rejects indices off either end.
        const auto index = static_cast<size_t>(reference.getIndex());
        return index < polygons.size() && IsPointInside(lon, lat, polygons[index]);
    });
}

bool FootprintUtils::IsPointInside(float lon, float lat, const model::Polygon& polygon) {
    return IsPointInside(lon, lat, segmentsOf(polygon));
}

bool FootprintUtils::IsPointInside(float lon, float lat, std::span<const Segment> segments) {
    bool inside = false;
    // Each crossed edge flips the answer: one crossing means inside, two mean outside again.
    // Without edges the place is outside.
    for (const Segment& segment : segments) inside ^= segment.isTraversedByLeftRayTo(lon, lat);
    return inside;
}

std::vector<FootprintUtils::Segment> FootprintUtils::segmentsOf(const model::Polygon& polygon) {
    const std::vector<model::Coordinate>& ring = polygon.coordinates;
    std::vector<Segment> segments;
    segments.reserve(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) {
        // The remainder joins the last point to the first: with four points, i = 3 takes point 0.
        // An empty ring never enters the loop, so nothing is divided by zero.
        const model::Coordinate& next = ring[(i + 1) % ring.size()];
        segments.emplace_back(ring[i].longitude, ring[i].latitude, next.longitude, next.latitude);
    }
    return segments;
}

}  // namespace kav::utils
