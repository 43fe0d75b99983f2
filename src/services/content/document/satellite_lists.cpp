/*
 * Reads server answers that list satellites in two ways: by mapping the parsed JSON to names, or
 * by cutting the bare list out of the text.
 */
#include "services/content/document/satellite_lists.h"

#include "core/errors.h"
#include "engine/json/mapping.h"

namespace kav::services::kavResourceAccessor {

void VisibleSatelliteInfo::mapKeys(engine::json::Keys& keys) {
    keys("name", name);
}

VisibleSatelliteIds VisibleSatelliteIdsResponse::getSatelliteIds() const {
    VisibleSatelliteIds visible;
    for (const auto& satellite : core::required(satellites, "satellites")) visible.ids.push_back(satellite.name);
    return visible;
}

void VisibleSatelliteIdsResponse::mapKeys(engine::json::Keys& keys) {
    keys("satellites", satellites);
}

std::string JsonSatellitesFieldExtractor::extract(std::string_view json) {
    constexpr std::string_view opening = R"({"satellites":)";
    std::string field(json.substr(json.starts_with(opening) ? opening.size() : 0));
    // For {"satellites":[1]} and a newline the result is [1] and that newline, as the second
    // branch erases only the brace before it.
    if (field.ends_with('}'))
        field.pop_back();
    else if (field.ends_with("}\n"))
        field.erase(field.size() - 2, 1);
    return field;
}

}  // namespace kav::services::kavResourceAccessor
