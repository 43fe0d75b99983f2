#pragma once

#include "model/fwd.h"

/// The layout of the disk cache. The packaged resources have the same, without the leading "data/".
namespace kav::services::kavResourceAccessor::cachePaths {

inline constexpr const char* FLEET = "data/json/satelliteIncludeAsso.json";

// Named by a digest of the whole URL, then the file name it ends in (its end only, when long), since many URLs may end
// in the same one. An image is named by its size too. Both throw when the URL is not absolute, or its last segment is
// no plain file name.
std::string ofGeoJson(const model::FootprintResource& geojson);
std::string ofImage(const model::FootprintImage& image);
/// A packaged footprint's document is named as in its URL.
std::string packagedGeoJson(const model::FootprintResource& geojson);

/// Named by the digest of the URL.
std::string ofIcon(const std::string& url);

std::string packaged(const std::string& cachePath);

}  // namespace kav::services::kavResourceAccessor::cachePaths
