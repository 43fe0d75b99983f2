#pragma once

#include <string_view>

#include "services/content/visible_satellite_ids.h"

namespace kav::services::kavResourceAccessor::documents {

/// Null for no text, and for one that does not read.
model::FootprintPtr readFootprint(const model::OptionalText& json);
/// Throws when the answer does not read.
VisibleSatelliteIds readVisibleSatellites(const std::string& json);

/// Whether the footprint was read from a footprint's document, rather than from some other JSON object.
bool hasGeometry(const model::FootprintPtr& footprint);

// A text is only stored, or preferred to another source's, when it is the document it should be: a hotel's login page
// comes with status 200 too. Each of these throws FormatError when it is not. They write nothing to the console, which
// hears of lesser flaws when the text is read for use.
void requireFleet(std::string_view json);
void requireFootprint(std::string_view json);
void requireChannels(std::string_view json);

}  // namespace kav::services::kavResourceAccessor::documents
