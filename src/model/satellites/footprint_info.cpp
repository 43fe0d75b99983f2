/*
 * Gives a footprint its JSON keys, its band as an enum, and the texts and header used by search.
 * Some of these come from the owning satellite through a weak reference, so setSatellite must have
 * run, and the satellite must still exist, before searchableTexts or group is called.
 */
#include "model/satellites/footprint_info.h"

#include <array>

#include "core/errors.h"
#include "core/text.h"
#include "engine/json/mapping.h"
#include "infrastructure/logging/logger.h"
#include "model/satellites/satellite.h"

namespace kav::model::inline satellites {

namespace {

// Indexed by the value of FootprintBand, so both must keep the same order: KU is 2 and finds "KU".
constexpr std::array BAND_NAMES = {"UNKNOWN", "C", "KU", "KA"};

halcyra::logging::Logger& logger = halcyra::logging::LogManager::GetLogger<FootprintInfo>();

}  // namespace

std::string toString(FootprintBand band) {
    return BAND_NAMES.at(static_cast<size_t>(band));
}

void FootprintResource::mapKeys(engine::json::Keys& keys) {
    keys("title", title)("url", url);
}

void FootprintImage::mapKeys(engine::json::Keys& keys) {
    // The base function is hidden, not virtual, so its keys have to be mapped by this explicit
    // call.
    FootprintResource::mapKeys(keys);
    keys("size", size);
}

SatellitePtr FootprintInfo::satellite() const {
    // The lock fails when no owner was set and also when the owner is gone. The returned pointer
    // keeps the satellite alive while the caller holds it.
    if (SatellitePtr owner = _satellite.lock()) return owner;
    throw core::NullReferenceError("The footprint '" + name.value_or("") + "' has no satellite");
}

FootprintBand FootprintInfo::getBand() const {
    const std::string text = band.value_or("");
    // "ku" matches at index 2 and gives KU. The text "unknown" matches at index 0 without a
    // warning, while an absent band is searched as an empty text and warns.
    for (size_t i = 0; i < BAND_NAMES.size(); ++i)
        if (core::equalsIgnoringCase(text, BAND_NAMES[i])) return static_cast<FootprintBand>(i);
    logger.Warn("Unknown FootprintBand : " + text);
    return FootprintBand::UNKNOWN;
}

std::vector<OptionalText> FootprintInfo::searchableTexts() const {
    const SatellitePtr owner = satellite();
    return {name, title, owner->name, owner->orbital_position};
}

OptionalText FootprintInfo::group() const {
    return satellite()->title;
}

void FootprintInfo::mapKeys(engine::json::Keys& keys) {
    keys("id", id)("name", name)("title", title)("thumbnail", thumbnail)("image", image)("geojson", geojson);
    keys("band", band)("coverage_type", coverage_type)("label_eirp", label_eirp);
    keys("label_elevation", label_elevation)("feature", feature);
}

}  // namespace kav::model::inline satellites
