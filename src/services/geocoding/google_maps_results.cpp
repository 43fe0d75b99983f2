/*
 * Ties the fields of the geocoding answer to their JSON keys, with nested objects mapped by their
 * own types.
 */
#include "services/geocoding/google_maps_results.h"

#include "core/errors.h"
#include "engine/json/mapping.h"

namespace kav::services::geocoding::googleMaps {

using engine::json::Keys;

void GoogleMapsLocation::mapKeys(Keys& keys) {
    keys("lat", lat)("lng", lng);
}

void GoogleMapsGeometry::mapKeys(Keys& keys) {
    keys("location", location);
}

model::Coordinate GoogleMapsGeoCodingResult::coordinate() const {
    // parseResult has already removed results without a geometry, so those it returns pass this
    // check.
    return core::required(geometry, "The place's geometry").toCoordinates();
}

void GoogleMapsGeoCodingResult::mapKeys(Keys& keys) {
    keys("formatted_address", formatted_address)("geometry", geometry);
}

void GoogleMapsGeoCodingResults::mapKeys(Keys& keys) {
    keys("results", results);
}

}  // namespace kav::services::geocoding::googleMaps
