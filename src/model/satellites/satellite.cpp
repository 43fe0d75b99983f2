/*
 * Interprets the texts that describe a satellite: positions become signed longitudes or display
 * texts, and the launch date becomes a checked calendar date. One helper decides what counts as a
 * position, so the longitude, the geostationary test and the formatted texts agree. Once the
 * footprints are filled in and a shared_ptr owns the satellite, onDeserialized must run, because
 * searching asks each footprint for its owner.
 */
#include "model/satellites/satellite.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "engine/json/mapping.h"
#include "model/common/number_texts.h"
#include "model/settings/deployment.h"

namespace kav::model::inline satellites {

namespace {

constexpr std::string_view WITH_DEGREE_SIGN = "{0}°{1}";

/// Whether it is a number is decided as a float, as it always was. Its value is read in double, so that a position
/// written on another turn comes to the very float of the same one written on this turn.
std::optional<double> parsePosition(const OptionalText& position) {
    if (!position || !tryParseAnyStyle(*position)) return std::nullopt;
    return tryParseAnyStyle<double>(*position);
}

/// One place on the arc has one longitude, in (-180, 180], whatever the sign or the turns it was given with.
float onOneTurn(double degrees) {
    // The remainder of an infinity would be NaN, so values that are not finite pass through
    // unchanged.
    if (!std::isfinite(degrees)) return static_cast<float>(degrees);
    // The remainder lies between -180 and 180, both included: 190 becomes -170. A tie goes to the
    // even multiple, so 540 becomes -180, which the next line turns into 180.
    const auto turned = static_cast<float>(std::remainder(degrees, 360.));
    return turned == -180 ? 180 : turned + 0.f;  // + 0 makes -0 a plain 0.
}

}  // namespace

void Band::mapKeys(engine::json::Keys& keys) {
    keys("name", name)("title", title)("polarization", polarization)("uplink_frequencies", uplink_frequencies);
    keys("downlink_frequencies", downlink_frequencies)("transponders", transponders)("hts", hts);
}

void CoverageArea::mapKeys(engine::json::Keys& keys) {
    keys("name", name)("title", title);
}

std::string toString(Satellite::LongitudeDirection direction) {
    return direction == Satellite::LongitudeDirection::east ? "east" : "west";
}

bool fromString(std::string_view text, Satellite::LongitudeDirection& direction) {
    if (text != "east" && text != "west") return false;
    direction = text == "east" ? Satellite::LongitudeDirection::east : Satellite::LongitudeDirection::west;
    return true;
}

float Satellite::longitude() const {
    float angle = 0;
    // The result can be ignored, because a failed parse sets the angle to 0.
    tryParseLogitude(angle);
    return angle;
}

bool Satellite::tryParseLogitude(float& angle) const {
    const auto degrees = parsePosition(orbital_position);
    // West is negated before the turn is taken out: "30" west gives -30, and "190" west gives -190
    // and then 170.
    angle = !degrees ? 0 : onOneTurn(orbital_position_direction == LongitudeDirection::east ? *degrees : -*degrees);
    return degrees.has_value();
}

bool Satellite::isGeostationary() const {
    // Only the position text counts; the `inclined` flag plays no part.
    return parsePosition(orbital_position).has_value();
}

OptionalText Satellite::formatPosition(std::string_view format, const OptionalText& position,
                                       LongitudeDirection direction) {
    if (!parsePosition(position)) return position;
    // The original text is inserted, not the parsed number, so "19.20" keeps its last zero.
    return core::formatText(format, position, direction == LongitudeDirection::east ? "E" : "W");
}

OptionalText Satellite::formatLongitude() const {
    return formatPosition(WITH_DEGREE_SIGN, orbital_position, orbital_position_direction);
}

OptionalText Satellite::formatLongitudeWithoutDegreeChar() const {
    return formatPosition("{0}{1}", orbital_position, orbital_position_direction);
}

OptionalText Satellite::formatSecondaryOrbitalPosition() const {
    // The direction alone decides whether there is a secondary position, the same test as in
    // hasSecondaryOrbitalPosition.
    if (!secondary_orbital_position_direction) return std::nullopt;
    return formatPosition(WITH_DEGREE_SIGN, secondary_orbital_position, *secondary_orbital_position_direction);
}

std::string Satellite::formatCompleteOrbitalPosition() const {
    const std::string text = formatLongitude().value_or("");
    // A secondary position takes precedence: a satellite that has one never gets the vicinity
    // line.
    if (hasSecondaryOrbitalPosition()) return text + " / " + formatSecondaryOrbitalPosition().value_or("");

    const OptionalText& vicinityName = Deployment::current().vicinitySatelliteName;
    // Both names must be present, so a deployment that names no satellite adds the line to none.
    return name && vicinityName && core::equalsIgnoringCase(*name, *vicinityName) ? text + "\nVicinity" : text;
}

CalendarDate Satellite::getLaunchDate() const {
    const std::string text = launch_date.value_or("");
    const auto piece = [&](size_t at, size_t length) {
        // The length check also keeps substr from throwing on a short text. A piece that is
        // missing or no number becomes 0, which the date check refuses.
        return text.size() < 8 ? 0 : core::tryParse<int>(text.substr(at, length)).value_or(0);
    };
    const CalendarDate date{piece(0, 4), piece(4, 2), piece(6, 2)};
    // The calendar check catches days that a month lacks: "20230229" is refused and "20240229"
    // passes. Year 0 needs the comparison in front, because chrono accepts it.
    if (date.year < 1 || date.month < 1 || date.day < 1 || !(std::chrono::year(date.year) / date.month / date.day).ok())
        throw core::FormatError("Not a valid launch date : '" + text + "'");
    return date;
}

std::vector<FootprintInfoPtr> Satellite::footprintsWithGeoJson() const {
    std::vector<FootprintInfoPtr> drawable = footprints;
    // Only the copied list shrinks; the satellite keeps all its footprints, and the result shares
    // the remaining objects with it.
    std::erase_if(drawable, [](const FootprintInfoPtr& footprint) { return !footprint->geojson; });
    return drawable;
}

void Satellite::onDeserialized() {
    // Until a shared_ptr owns the satellite, weak_from_this is empty, so a call from a constructor
    // would leave the footprints without an owner. A strong reference back would let the satellite
    // be kept alive by its own footprints.
    for (const FootprintInfoPtr& footprint : footprints) footprint->setSatellite(weak_from_this());
}

std::vector<OptionalText> Satellite::searchableTexts() const {
    std::vector<OptionalText> texts = {name, manufacturer, formatLongitudeWithoutDegreeChar()};
    // Each footprint adds its owner's name and raw position again, so the list holds duplicates. A
    // footprint whose owner was not set throws here.
    for (const FootprintInfoPtr& footprint : footprints)
        for (OptionalText& text : footprint->searchableTexts()) texts.push_back(std::move(text));
    return texts;
}

void SatelliteFields::mapLeadingKeys(engine::json::Keys& keys) {
    keys("id", id)("name", name)("title", title);
}

void SatelliteFields::mapTrailingKeys(engine::json::Keys& keys) {
    keys("design_life", design_life)("launch_date", launch_date)("launch_date_text", launch_date_text);
    keys("launch_vehicle", launch_vehicle)("manufacturer", manufacturer)("orbital_position", orbital_position);
    keys("secondary_orbital_position", secondary_orbital_position);
    keys("show_as_expected_position", show_as_expected_position)("inclined", inclined);
    keys("to_be_relocated", to_be_relocated)("commercialized", commercialized)("url", url)("deleted", deleted);
    keys("description", description);
}

void Satellite::mapKeys(engine::json::Keys& keys) {
    mapLeadingKeys(keys);
    keys("footprints", footprints)("bands", bands)("orbital_position_direction", orbital_position_direction);
    keys("secondary_orbital_position_direction", secondary_orbital_position_direction);
    keys("relocation_position", relocation_position)("band_comment", band_comment);
    keys("coverage_areas", coverage_areas);
    mapTrailingKeys(keys);
}

SatellitePtr Satellites::getById(int satelliteId) const {
    const auto match = std::find_if(begin(), end(), [&](const SatellitePtr& s) { return s->id == satelliteId; });
    return match == end() ? nullptr : *match;
}

}  // namespace kav::model::inline satellites
