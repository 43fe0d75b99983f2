#include "services/content/json/json_sources.h"

#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/storage/cache_paths.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using halcyra::network::HttpClient;
using model::FootprintResource;

EmbeddedJSONAccessor::EmbeddedJSONAccessor(std::shared_ptr<resourceAccessor::ResourceAccessor> embeddedClient)
    : _embeddedClient(std::move(embeddedClient)) {}

void EmbeddedJSONAccessor::describe(tarvo::Description<EmbeddedJSONAccessor>& type) {
    type.constructor<resourceAccessor::ResourceAccessor>("embeddedClient");
}

TextTask EmbeddedJSONAccessor::GetSatellitesJSON() {
    return _embeddedClient->loadTextAsset(cachePaths::packaged(cachePaths::FLEET));
}

TextTask EmbeddedJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    return _embeddedClient->loadTextAsset(cachePaths::packagedGeoJson(geojson));
}

RemoteJSONAccessor::RemoteJSONAccessor(std::shared_ptr<HttpClient> httpClient,
                                       std::shared_ptr<config::KAVServiceUrlsProvider> urlProvider)
    : _httpClient(std::move(httpClient)), _urlProvider(std::move(urlProvider)) {}

void RemoteJSONAccessor::describe(tarvo::Description<RemoteJSONAccessor>& type) {
    type.constructor<HttpClient, config::KAVServiceUrlsProvider>("httpClient", "urlProvider");
}

TextTask RemoteJSONAccessor::GetSatellitesJSON() {
    return asTextTask(_httpClient->downloadText(_urlProvider->satelliteWithAssociations()));
}

TextTask RemoteJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    const auto download = madeNow([&] { return _httpClient->downloadText(urls::requireWeb(urls::of(geojson))); });
    return withFallback(asTextTask(download), [] { return succeededWith(model::OptionalText()); });
}

DiskJSONAccessor::DiskJSONAccessor(std::shared_ptr<localCache::LocalCache> cache) : _cache(std::move(cache)) {}

void DiskJSONAccessor::describe(tarvo::Description<DiskJSONAccessor>& type) {
    type.constructor<localCache::LocalCache>("cache");
}

TextTask DiskJSONAccessor::GetSatellitesJSON() {
    return _cache->loadTextAsset(cachePaths::FLEET);
}

TextTask DiskJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    return _cache->loadTextAsset(cachePaths::ofGeoJson(geojson));
}

void DiskJSONAccessor::WriteSatelliteJSON(const std::string& json) {
    _cache->storeText(cachePaths::FLEET, json);
}

void DiskJSONAccessor::WriteGeoJSON(const model::OptionalText& json, const FootprintResource& geojson) {
    if (json) _cache->storeText(cachePaths::ofGeoJson(geojson), *json);
}

}  // namespace kav::services::kavResourceAccessor
