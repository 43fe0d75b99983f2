#pragma once

#include <string_view>

#include "model/fwd.h"

namespace kav::services::kavResourceAccessor::urls {

// Each throws NullReferenceError when there is no such URL.
const std::string& of(const model::FootprintResource& resource);
const std::string& ofGeoJson(const model::FootprintInfoPtr& footprint);
const std::string& ofImage(const model::FootprintInfoPtr& footprint);
const std::string& ofThumbnail(const model::FootprintInfoPtr& footprint);

/// For a URL that came in a document, which must not reach the device's files.
/// Throws ArgumentError unless it is an http or https URL.
const std::string& requireWeb(const std::string& url);

/// `format` with the name, percent-encoded, for {0}.
std::string ofChannels(std::string_view format, std::string_view satelliteName);
/// `format` with the longitude for {0} and the latitude for {1}.
std::string ofVisibleSatellites(std::string_view format, model::Coordinate coordinate);

}  // namespace kav::services::kavResourceAccessor::urls
