/*
 * Does the arithmetic, comparison, hashing and text conversion of coordinates. Parsing cuts a text
 * into two angles, and both go through one helper that differs only in the letters it accepts. The
 * order of the two values matters: parsing and the readable form put latitude first, the span
 * constructor and the bracketed form longitude.
 */
#include "model/common/coordinate.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "engine/json/mapping.h"

namespace kav::model::inline common {

namespace {

// Drops the degree signs and then one trailing letter: with 'n' and 's', "33.5°s" becomes "33.5"
// and gives -33.5. Only the lower-case letters match, and without one the number keeps its own
// sign. On failure the angle is 0.
bool tryParseAngle(std::string_view text, char positive, char negative, float& angle) {
    angle = 0;
    std::string digits = core::replaceAll(text, Coordinate::DEGREE_STRING, "");
    // The blank stands in for the last character of an empty text, and is then rejected as neither
    // letter, digit nor point.
    const char last = digits.empty() ? ' ' : digits.back();
    if (last == positive || last == negative)
        digits.pop_back();
    else if (last != '.' && (last < '0' || last > '9'))
        return false;

    const auto value = core::tryParse<float>(digits);
    if (value) angle = last == negative ? -*value : *value;
    return value.has_value();
}

bool sameValue(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

Coordinate::Coordinate(std::span<const float> longitudeAndLatitude) {
    if (longitudeAndLatitude.size() < 2) throw core::ArgumentError("A coordinate takes two numbers");
    *this = {longitudeAndLatitude[0], longitudeAndLatitude[1]};
}

Coordinate Coordinate::lerp(Coordinate prevPos, Coordinate nextPos, float ratio) {
    return prevPos.withOffset((nextPos.longitude - prevPos.longitude) * ratio,
                              (nextPos.latitude - prevPos.latitude) * ratio);
}

float Coordinate::getLongitudeDistance(float longitude1, float longitude2) {
    const float distance = std::abs(longitude2 - longitude1);
    // From 170 to -170 the plain difference is 340, which becomes 20 across the 180° meridian.
    return distance > 180 ? std::abs(distance - 360) : distance;
}

float Coordinate::degreeDistanceSq(Coordinate other) const {
    const float across = getLongitudeDistance(longitude, other.longitude);
    const float along = latitude - other.latitude;
    return across * across + along * along;
}

float Coordinate::degreeDistance(Coordinate other) const {
    return std::sqrt(degreeDistanceSq(other));
}

bool Coordinate::Equals(const Coordinate& other) const {
    return sameValue(longitude, other.longitude) && sameValue(latitude, other.latitude);
}

std::int32_t Coordinate::GetHashCode() const {
    // Multiplied as unsigned, where an overflow wraps around instead of being undefined.
    return static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(longitude) * 397 ^
                                     std::bit_cast<std::uint32_t>(latitude));
}

std::string Coordinate::ToString() const {
    return fmt::format("[{}, {}]", longitude, latitude);
}

std::string Coordinate::toReadableString() const {
    return fmt::format("{:.2f},{:.2f}", latitude, longitude);
}

bool Coordinate::tryParse(std::string_view text, Coordinate& coordinate) {
    // Blanks count as commas, so "48.85n, 2.35e" splits into "48.85n", "" and "2.35e", and the
    // empty piece is dropped. A blank before the letter, as in "48.85 n", makes an extra piece and
    // the text fails.
    std::vector<std::string> pieces = core::split(core::replaceAll(text, " ", ","), ',');
    std::erase(pieces, "");

    Coordinate read;
    const bool reads = pieces.size() == 2 && tryParseLatitude(core::trim(pieces[0]), read.latitude) &&
                       tryParseLongitude(core::trim(pieces[1]), read.longitude);
    coordinate = reads ? read : Coordinate();
    return reads;
}

bool Coordinate::tryParseLatitude(std::string_view text, float& latitude) {
    return tryParseAngle(text, 'n', 's', latitude);
}

bool Coordinate::tryParseLongitude(std::string_view text, float& longitude) {
    return tryParseAngle(text, 'e', 'w', longitude);
}

void Coordinate::mapKeys(engine::json::Keys& keys) {
    keys("latitude", latitude)("longitude", longitude);
}

}  // namespace kav::model::inline common
