/*
 * Names the icon types, and gives icons an equality and a hash that agree with each other.
 */
#include "services/icons/icon_description.h"

#include <array>

namespace kav::services::earthIconManager {

namespace {

// Read by position, so the order must be that of `EarthIconType`. A row left out would be a null
// pointer, from which no string can be made.
constexpr std::array<const char*, EARTH_ICON_TYPE_COUNT> TYPE_NAMES = {
    "SIGNAL_MARKER", "OFFICE", "TELEPORT", "FOOTPRINT_TITLE", "COUNTRY_NAME", "CITY_NAME", "LOCATION"};

std::uint32_t hashOf(const std::string& text) {
    return static_cast<std::uint32_t>(std::hash<std::string>()(text));
}

}  // namespace

std::string toString(EarthIconType type) {
    return TYPE_NAMES.at(static_cast<size_t>(type));
}

bool IconDescription::Equals(const IconDescription& other) const {
    return id == other.id && type == other.type && label == other.label;
}

// Uses only fields that `Equals` compares, so equal icons hash alike. The arithmetic is unsigned
// because it may overflow, and then wraps.
std::int32_t IconDescription::GetHashCode() const {
    const std::uint32_t hash = (hashOf(id) * 397 ^ static_cast<std::uint32_t>(type)) * 397;
    return static_cast<std::int32_t>(hash ^ (label ? hashOf(*label) : 0));
}

}  // namespace kav::services::earthIconManager
