/*
 * Tests footprints and satellites against a mask of bands, turning a footprint's band text into
 * its flag through a small table.
 */
#include "services/search/band_filter.h"

#include <algorithm>

#include "core/errors.h"
#include "model/satellites/satellite.h"

namespace kav::services::search {

namespace {

constexpr std::pair<const char*, SearchBand> BAND_CONVERTER[] = {
    {"c", SearchBand::C_BAND},
    {"ka", SearchBand::KA_BAND},
    {"ku", SearchBand::KU_BAND},
};

}  // namespace

bool matchesBand(const model::FootprintInfo& footprint, SearchBand mask) {
    // The text must match exactly, so "Ku" throws where "ku" is found. One shared bit is enough.
    for (const auto& [text, band] : BAND_CONVERTER)
        if (footprint.band == text) return (static_cast<int>(band) & static_cast<int>(mask)) != 0;
    throw core::ArgumentError("Unknown footprint band : " + footprint.band.value_or(""));
}

bool matchesBand(const model::Satellite& satellite, SearchBand mask) {
    const auto footprints = satellite.footprintsWithGeoJson();
    // The search stops at the first match, and a satellite without such footprints matches no
    // mask.
    return std::any_of(footprints.begin(), footprints.end(),
                       [&](const model::FootprintInfoPtr& footprint) { return matchesBand(*footprint, mask); });
}

}  // namespace kav::services::search
