#pragma once

#include <string_view>

#include "engine/json/keys_fwd.h"
#include "services/content/visible_satellite_ids.h"

/// The content server's answers of the form {"satellites": [...]}.
namespace kav::services::kavResourceAccessor {

struct VisibleSatelliteInfo {
    model::OptionalText name;

    void mapKeys(engine::json::Keys& keys);
};

struct VisibleSatelliteIdsResponse {
    std::optional<std::vector<VisibleSatelliteInfo>> satellites;

    /// Throws NullReferenceError without a list.
    VisibleSatelliteIds getSatelliteIds() const;

    void mapKeys(engine::json::Keys& keys);
};

struct JsonSatellitesFieldExtractor {
    /// Takes off a leading {"satellites": written exactly so, and a closing brace.
    static std::string extract(std::string_view json);
};

}  // namespace kav::services::kavResourceAccessor
