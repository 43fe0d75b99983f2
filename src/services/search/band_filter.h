#pragma once

#include "services/search/search_enumerations.h"

namespace kav::services::search {

/// Whether the footprint's band is in the mask. Throws ArgumentError unless its band text is "c", "ka" or "ku".
bool matchesBand(const model::FootprintInfo& footprint, SearchBand mask);

/// Whether one of the satellite's footprints that can be drawn matches.
bool matchesBand(const model::Satellite& satellite, SearchBand mask);

}  // namespace kav::services::search
