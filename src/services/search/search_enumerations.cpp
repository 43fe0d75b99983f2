/*
 * Turns search categories, bands and features into text, and checks a feature against a feature
 * text.
 */
#include "services/search/search_enumerations.h"

#include <array>

#include "core/text.h"

namespace kav::services::search {

std::string toString(SearchCategory category) {
    // The enumerators index this list, so the names must stand in their order; `at` throws for a
    // value beyond it.
    return std::array{"SATELLITE", "FOOTPRINT", "TELEPORT", "OFFICE", "LOCATION"}.at(static_cast<size_t>(category));
}

std::string toString(SearchBand band) {
    switch (band) {
        case SearchBand::C_BAND: return "C_BAND";
        case SearchBand::KA_BAND: return "KA_BAND";
        case SearchBand::KU_BAND: return "KU_BAND";
        case SearchBand::ALL: return "ALL";
    }
    // Reached by a mask of two bands: C_BAND with KU_BAND is 1 + 4 and gives "5".
    return std::to_string(static_cast<int>(band));
}

std::string toString(SearchFeature feature) {
    return std::array{"NONE", "DATA", "VIDEO", "ALL"}.at(static_cast<size_t>(feature));
}

std::string SearchBandExtension::GetTitle(SearchBand band) {
    switch (band) {
        case SearchBand::C_BAND: return "C-band";
        case SearchBand::KA_BAND: return "Ka-band";
        case SearchBand::KU_BAND: return "Ku-band";
        default: return "";
    }
}

bool SearchFeatureExtension::Match(SearchFeature feature, const model::OptionalText& featureString) {
    if (!featureString || featureString->empty()) return true;

    const bool data = core::contains(*featureString, "ip");
    const bool video = core::contains(*featureString, "video");
    switch (feature) {
        // Needs both words: a text with "video" but no "ip" matches VIDEO and NONE, not ALL.
        case SearchFeature::ALL: return data && video;
        case SearchFeature::VIDEO: return video;
        case SearchFeature::DATA: return data;
        default: return true;
    }
}

}  // namespace kav::services::search
