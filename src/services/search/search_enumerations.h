#pragma once

#include "model/fwd.h"

namespace kav::services::search {

enum class SearchCategory { SATELLITE, FOOTPRINT, TELEPORT, OFFICE, LOCATION };

/// A bit mask.
enum class SearchBand { C_BAND = 1, KA_BAND = 2, KU_BAND = 4, ALL = 7 };

enum class SearchFeature { NONE, DATA, VIDEO, ALL };

std::string toString(SearchCategory category);
std::string toString(SearchBand band);
std::string toString(SearchFeature feature);

struct SearchBandExtension {
    /// The title that a satellite's band has in the content, "Ku-band"; empty for anything but a single band.
    static std::string GetTitle(SearchBand band);
};

struct SearchFeatureExtension {
    /// Whether a teleport's or footprint's feature text offers that feature. An absent or empty text offers all.
    static bool Match(SearchFeature feature, const model::OptionalText& featureString);
};

}  // namespace kav::services::search
