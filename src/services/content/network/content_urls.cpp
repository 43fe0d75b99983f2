/*
 * Finds the URL in a footprint's parts, checks a URL's scheme and fills the server's URL
 * templates. The lookups return references into the footprint they are given, so a result lasts no
 * longer than that resource. The template fillers return strings of their own.
 */
#include "services/content/network/content_urls.h"

#include "core/format.h"
#include "core/text.h"
#include "engine/net/url.h"
#include "model/common/coordinate.h"
#include "model/satellites/footprint_info.h"

namespace kav::services::kavResourceAccessor::urls {

const std::string& of(const model::FootprintResource& resource) {
    return core::required(resource.url, "The resource's URL");
}

const std::string& ofGeoJson(const model::FootprintInfoPtr& footprint) {
    return of(core::required(core::required(footprint, "The footprint").geojson, "The footprint's geometry"));
}

const std::string& ofImage(const model::FootprintInfoPtr& footprint) {
    return of(core::required(core::required(footprint, "The footprint").image, "The footprint's image"));
}

const std::string& ofThumbnail(const model::FootprintInfoPtr& footprint) {
    return of(core::required(core::required(footprint, "The footprint").thumbnail, "The footprint's thumbnail"));
}

const std::string& requireWeb(const std::string& url) {
    const std::string start = core::toLower(url.substr(0, std::string_view("https://").size()));
    if (!start.starts_with("http://") && !start.starts_with("https://"))
        throw core::ArgumentError("Not an http or https URL : " + engine::maskUrl(url));
    return url;
}

std::string ofChannels(std::string_view format, std::string_view satelliteName) {
    // A "+" means a blank only in a query; "%20" does in a path as well.
    return core::formatText(format, core::replaceAll(engine::escapeUrl(satelliteName), "+", "%20"));
}

std::string ofVisibleSatellites(std::string_view format, model::Coordinate coordinate) {
    // Seven significant digits, about what a float holds, hide its rounding noise: 19.2f is
    // written as "19.2", and 5.0f as "5".
    const auto degrees = [](float value) { return fmt::format("{:.7G}", value); };
    return core::formatText(format, degrees(coordinate.longitude), degrees(coordinate.latitude));
}

}  // namespace kav::services::kavResourceAccessor::urls
