#pragma once

#include <any>
#include <cstdint>

#include "model/common/coordinate.h"

namespace kav::services::earthIconManager {

enum class EarthIconType { SIGNAL_MARKER, OFFICE, TELEPORT, FOOTPRINT_TITLE, COUNTRY_NAME, CITY_NAME, LOCATION };

inline constexpr int EARTH_ICON_TYPE_COUNT = 7;

std::string toString(EarthIconType type);

/// One icon pinned to the globe.
struct IconDescription {
    std::string id;  ///< The caller's; unique within a type only by convention.
    model::Coordinate position;
    EarthIconType type = EarthIconType::SIGNAL_MARKER;
    model::OptionalText label;
    std::any userData;  ///< What the icon stands for, an OfficePtr or a TeleportPtr for instance.
    float scale = 1;

    /// By id, type and label alone.
    bool Equals(const IconDescription& other) const;
    bool operator==(const IconDescription& other) const { return Equals(other); }
    std::int32_t GetHashCode() const;
};

using IconDescriptionPtr = std::shared_ptr<IconDescription>;

}  // namespace kav::services::earthIconManager

template <>
struct std::hash<kav::services::earthIconManager::IconDescription> {
    size_t operator()(const kav::services::earthIconManager::IconDescription& icon) const {
        return static_cast<std::uint32_t>(icon.GetHashCode());
    }
};
