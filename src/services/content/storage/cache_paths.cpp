#include "services/content/storage/cache_paths.h"

#include "core/errors.h"
#include "engine/net/digest.h"
#include "engine/net/url.h"
#include "model/satellites/footprint_info.h"
#include "services/content/network/content_urls.h"

namespace kav::services::kavResourceAccessor::cachePaths {

namespace {

std::string fileNameOf(const model::FootprintResource& resource) {
    const std::string& url = urls::of(resource);
    std::string name = engine::urlFileName(url);
    if (name.empty() || name == "." || name == ".." || name.find_first_of({'/', '\0'}) != std::string::npos)
        throw core::ArgumentError("The URL does not end in a file name : " + engine::maskUrl(url));
    return name;
}

/// The end of a file name, cut at a character, short enough that a digest before it leaves the whole within the
/// length that file systems allow.
std::string endOf(const std::string& fileName) {
    constexpr size_t KEPT = 200;
    if (fileName.size() <= KEPT) return fileName;
    size_t start = fileName.size() - KEPT;
    while (start < fileName.size() && (static_cast<unsigned char>(fileName[start]) & 0xC0) == 0x80) ++start;
    return fileName.substr(start);
}

/// Files stored under the bare file name, as before, are left alone and fetched anew.
std::string storedName(const std::string& identity, const model::FootprintResource& resource) {
    constexpr size_t DIGITS = 16;
    return engine::md5Hex(identity).substr(0, DIGITS) + "-" + endOf(fileNameOf(resource));
}

}  // namespace

std::string ofGeoJson(const model::FootprintResource& geojson) {
    return "data/json/" + storedName(urls::of(geojson), geojson);
}

std::string ofImage(const model::FootprintImage& image) {
    return "data/image/" + storedName(image.size.value_or("") + " " + urls::of(image), image);
}

std::string packagedGeoJson(const model::FootprintResource& geojson) {
    return "json/" + fileNameOf(geojson);
}

std::string ofIcon(const std::string& url) {
    return "imageCache/" + engine::md5Hex(url);
}

std::string packaged(const std::string& cachePath) {
    constexpr std::string_view prefix = "data/";
    return cachePath.starts_with(prefix) ? cachePath.substr(prefix.size()) : cachePath;
}

}  // namespace kav::services::kavResourceAccessor::cachePaths
