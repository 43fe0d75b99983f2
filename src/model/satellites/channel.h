#pragma once

#include <vector>

#include "engine/json/keys_fwd.h"
#include "model/fwd.h"

namespace kav::model::inline channels {

/// A TV channel.
struct Channel {
    OptionalText logo_url;
    OptionalText name;

    void mapKeys(engine::json::Keys& keys);
};

/// The channels document of one satellite.
struct SatelliteChannelsInfo {
    std::optional<std::vector<Channel>> channels;  ///< Absent when the document is about something else.

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::model::inline channels
