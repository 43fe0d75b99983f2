/*
 * Holds the geocoding answer in the shape of its JSON and presents it through the general
 * geocoding interfaces, so that callers need not know that shape.
 */
#pragma once

#include "services/geocoding/geo_coding_service.h"

/// The geocoding service's answer.
namespace kav::services::geocoding::googleMaps {

struct GoogleMapsLocation {
    float lat = 0;
    float lng = 0;

    void mapKeys(engine::json::Keys& keys);
};

struct GoogleMapsGeometry {
    GoogleMapsLocation location;

    // Longitude goes first in a Coordinate, the reverse of the order in which the fields stand
    // here.
    model::Coordinate toCoordinates() const { return {location.lng, location.lat}; }
    void mapKeys(engine::json::Keys& keys);
};

class GoogleMapsGeoCodingResult final : public GeoCodingResult {
public:
    model::OptionalText formatted_address;
    // Optional so that a missing geometry is not mistaken for a place at latitude 0, longitude 0.
    std::optional<GoogleMapsGeometry> geometry;

    model::OptionalText name() const override { return formatted_address; }
    /// Throws NullReferenceError without a geometry.
    model::Coordinate coordinate() const override;
    // An absent address becomes an empty string here, while name() keeps it absent.
    std::string ToString() const override { return formatted_address.value_or(""); }

    void mapKeys(engine::json::Keys& keys);
};

class GoogleMapsGeoCodingResults final : public GeoCodingResults {
public:
    std::vector<std::shared_ptr<GoogleMapsGeoCodingResult>> results;

    // Builds a new list at each call, but its pointers share the results held here.
    std::vector<GeoCodingResultPtr> items() const override { return {results.begin(), results.end()}; }
    int Count() const override { return static_cast<int>(results.size()); }

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::services::geocoding::googleMaps
