/*
 * Binds the JSON keys of a footprint's geometry document, from the footprint through its features
 * to their properties. Polygon references keep their index as text until getIndex converts it, so
 * a bad index does not disturb the key mapping.
 */
#include "model/satellites/footprint.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "engine/json/mapping.h"

namespace kav::model::inline satellites {

using engine::json::Keys;

int FeatureProperties::PolygonReference::getIndex() const {
    // An absent index is refused before parsing. Whether the geometry has a polygon at that
    // position is left to the caller.
    return core::parse<int>(core::required(index, "The polygon's index"));
}

void FeatureProperties::PolygonReference::mapKeys(Keys& keys) {
    keys("index", index);
}

void FeatureProperties::mapKeys(Keys& keys) {
    keys("name", name)("desig", desig)("gis_area", gis_area)("icun_cat", icun_cat);
    keys("largest_footprint", largest_footprint);
}

void KAVFeature::mapKeys(Keys& keys) {
    keys("properties", properties)("geometry", geometry);
}

void KAVLabel::mapKeys(Keys& keys) {
    keys("coordinates", coordinates)("value", value);
}

void Footprint::mapKeys(Keys& keys) {
    keys("type", type)("labels", labels)("signal_marker", signal_marker)("features", features);
}

}  // namespace kav::model::inline satellites
