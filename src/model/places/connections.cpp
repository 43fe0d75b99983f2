/*
 * Binds the JSON keys of the fibre network to its members, each line being an object with its own
 * points.
 */
#include "model/places/connections.h"

#include "engine/json/mapping.h"

namespace kav::model::inline connections {

void KAVPath::mapKeys(engine::json::Keys& keys) {
    keys("coordinates", coordinates);
}

void Connections::mapKeys(engine::json::Keys& keys) {
    keys("labels", labels)("paths", paths);
}

}  // namespace kav::model::inline connections
