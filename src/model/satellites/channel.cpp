/*
 * Binds the JSON keys of a satellite's channel document; its list is optional, so a missing one
 * differs from an empty one.
 */
#include "model/satellites/channel.h"

#include "engine/json/mapping.h"

namespace kav::model::inline channels {

void Channel::mapKeys(engine::json::Keys& keys) {
    keys("logo_url", logo_url)("name", name);
}

void SatelliteChannelsInfo::mapKeys(engine::json::Keys& keys) {
    keys("channels", channels);
}

}  // namespace kav::model::inline channels
