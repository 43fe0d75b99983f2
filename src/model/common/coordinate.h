#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/geometry/math.h"
#include "engine/json/keys_fwd.h"
#include "model/fwd.h"

namespace kav::model::inline common {

/// A place in degrees, north and east positive. No range is enforced.
struct Coordinate {
    static constexpr char32_t DEGREE = U'°';
    static constexpr std::string_view DEGREE_STRING = "°";

    float latitude = 0;
    float longitude = 0;

    Coordinate() = default;
    /// Longitude first, as in the documents.
    constexpr Coordinate(float longitude, float latitude) : latitude(latitude), longitude(longitude) {}
    explicit Coordinate(std::span<const float> longitudeAndLatitude);

    engine::Vector2 toVector2() const { return {longitude, latitude}; }
    Coordinate withLongitudeOffset(float offset) const { return withOffset(offset, 0); }
    Coordinate withOffset(float longitudeOffset, float latitudeOffset) const {
        return {longitude + longitudeOffset, latitude + latitudeOffset};
    }

    /// Component by component; it does not take the short way over the 180° meridian.
    static Coordinate lerp(Coordinate prevPos, Coordinate nextPos, float ratio);
    /// Along the shorter arc.
    static float getLongitudeDistance(float longitude1, float longitude2);
    /// On a flat map: degrees of longitude count the same at every latitude.
    float degreeDistanceSq(Coordinate other) const;
    float degreeDistance(Coordinate other) const;

    /// Two values that are not numbers count as equal.
    bool Equals(const Coordinate& other) const;
    bool operator==(const Coordinate& other) const { return Equals(other); }
    std::int32_t GetHashCode() const;

    /// "[2.35, 48.86]": longitude first.
    std::string ToString() const;
    /// "48.86,2.35": latitude first.
    std::string toReadableString() const;

    /// Reads "48.85n, 2.35e" and the like. A text that does not read gives false and zero.
    static bool tryParse(std::string_view text, Coordinate& coordinate);
    static bool tryParseLatitude(std::string_view text, float& latitude);
    static bool tryParseLongitude(std::string_view text, float& longitude);

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::model::inline common
