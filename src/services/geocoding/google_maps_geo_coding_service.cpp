/*
 * Turns an address into a request URL, downloads the answer and parses it into places. The host
 * and keys come from a JSON resource, and the HTTP client from the container at the first search.
 * Parsing runs as a continuation of the download, so a bad answer fails the returned task.
 */
#include "services/geocoding/google_maps_geo_coding_service.h"

#include "async/tasks.h"
#include "core/format.h"
#include "engine/engine.h"
#include "engine/json/settings_resource.h"
#include "engine/net/url.h"
#include "infrastructure/network/http_client.h"
#include "model/json/json_serializer.h"
#include "services/geocoding/google_maps_results.h"

namespace kav::services::geocoding::googleMaps {

namespace {

// Not a mapped key, for a status of another kind, such as a gateway's 403, would then count as absent.
void requireSuccess(engine::json::Value answer) {
    // An answer without a status passes. A status that is not text is replaced by words that match
    // neither accepted value, so it is rejected.
    const auto status = answer.member("status");
    if (!status) return;
    const std::string text(status->kind() == engine::json::Value::Kind::Text ? status->text() : "an unknown status");
    if (text != "OK" && text != "ZERO_RESULTS") throw core::FormatError("The geocoding service answered " + text);
}

}  // namespace

GoogleMapsGeoCodingValues GoogleMapsGeoCodingValues::load(engine::Handle<DependencyProvider> main) {
    GoogleMapsGeoCodingValues values{._main = std::move(main)};
    engine::json::overwriteFromResource("geocoding.json", values);
    return values;
}

void GoogleMapsGeoCodingValues::mapKeys(engine::json::Keys& keys) {
    keys("host", _host)("windowsKey", _windowsKey)("othersKey", _othersKey);
}

halcyra::async::TaskPtr<GeoCodingResultsPtr> GoogleMapsGeoCodingService::search(const std::string& address) {
    // Must come before the client is used. When resolving throws, the exception leaves search
    // directly, and the client stays null so that the next search tries again.
    ResolveDependancies();
    // The address is escaped and appended after formatting, so its characters are never read as
    // placeholders or as further parameters.
    const std::string url = core::formatText(URL, GetKey(), _host) + engine::escapeUrl(address);
    return halcyra::async::Tasks::continueWith(_httpClient->downloadText(url), &parseResult);
}

void GoogleMapsGeoCodingService::ResolveDependancies() {
    if (!_httpClient) _httpClient = _main->GetDependancy<halcyra::network::HttpClient>();
}

const std::string& GoogleMapsGeoCodingService::GetKey(engine::OperatingSystem system) const {
    return system == engine::OperatingSystem::Win32Windows ? _windowsKey : _othersKey;
}

GeoCodingResultsPtr GoogleMapsGeoCodingService::parseResult(const std::string& json) {
    const auto answer = utils::JsonSerializer::Deserialize<GoogleMapsGeoCodingResults>(json);
    if (!answer) throw core::FormatError("The geocoding service's answer does not read");
    // The text is parsed a second time because the mapped results have no field for the status.
    engine::json::parse(json, &requireSuccess);

    // Results without a geometry would throw when asked for their coordinate. Removing them here
    // also keeps Count and items in step.
    std::erase_if(answer->results, [](const auto& result) { return !result->geometry; });
    return answer;
}

}  // namespace kav::services::geocoding::googleMaps
