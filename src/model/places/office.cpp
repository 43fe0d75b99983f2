/*
 * Binds an office's JSON keys to its fields and turns its two position texts into a coordinate on
 * request.
 */
#include "model/places/office.h"

#include "engine/json/mapping.h"
#include "model/common/number_texts.h"

namespace kav::model::inline offices {

Coordinate Office::coordinate() const {
    // Longitude comes first, the order that Coordinate takes. An absent text is parsed as an empty
    // one and so fails like any text without a number.
    return {parseGrouped(longitude.value_or("")), parseGrouped(latitude.value_or(""))};
}

void Office::mapKeys(engine::json::Keys& keys) {
    keys("name", name)("title", title)("google_address", google_address)("latitude", latitude);
    keys("longitude", longitude)("address", address)("phone", phone)("fax", fax);
}

void Offices::mapKeys(engine::json::Keys& keys) {
    keys("offices", _items);
}

}  // namespace kav::model::inline offices
