#pragma once

#include "model/fwd.h"

/// The layout of the disk cache. The packaged resources have the same, without the leading "data/".
namespace kav::services::kavResourceAccessor::cachePaths {

inline constexpr const char* FLEET = "data/json/satelliteIncludeAsso.json";

// Named as in their URL. Both throw when that is not absolute, or its last segment is no plain file name.
std::string ofGeoJson(const model::FootprintResource& geojson);
std::string ofImage(const model::FootprintImage& image);

/// Named by the digest of the URL.
std::string ofIcon(const std::string& url);

std::string packaged(const std::string& cachePath);

}  // namespace kav::services::kavResourceAccessor::cachePaths
