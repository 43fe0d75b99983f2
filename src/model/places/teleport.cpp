/*
 * Translates teleport statuses between text and enum through one shared table, and binds a
 * teleport's JSON keys. The status is kept as text among the fields, so an unknown one does not
 * fail during key mapping but later, when Status() converts it.
 */
#include "model/places/teleport.h"

#include "core/errors.h"
#include "engine/json/mapping.h"

namespace kav::model::inline teleports {

namespace {

// Both conversions search this table, so a new enumerator needs a row here.
constexpr std::pair<const char*, TeleportStatus> STATUS_TEXTS[] = {
    {"owned", TeleportStatus::Owned},
    {"third_party", TeleportStatus::ThirdParty},
};

}  // namespace

TeleportStatus TeleportStatusExtension::ToTeleportStatus(const OptionalText& stringValue) {
    // The comparison is exact: "Owned" is refused, and an absent text equals no row.
    for (const auto& [text, status] : STATUS_TEXTS)
        if (stringValue == text) return status;
    throw core::ArgumentError("Unknown teleport status : " + stringValue.value_or(""));
}

OptionalText TeleportStatusExtension::ConvertToString(TeleportStatus status) {
    for (const auto& [text, value] : STATUS_TEXTS)
        if (value == status) return text;
    // Reached only by a status without a row.
    return std::nullopt;
}

void TeleportFields::mapKeys(engine::json::Keys& keys) {
    keys("id", id)("name", name)("latitude", latitude)("longitude", longitude)("vantrix_location", vantrix_location);
    keys("address", address)("status", status)("type", type)("feature", feature)("description", description);
    keys("plain_description", plain_description)("footprint_ids", footprint_ids)("satellite_ids", satellite_ids);
}

}  // namespace kav::model::inline teleports
