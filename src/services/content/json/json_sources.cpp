/*
 * Reads the fleet and footprint documents from the package, the servers and the disk cache, and
 * writes them to the last. The package and the disk differ only in how cachePaths names the file.
 * The server accessor depends on the cache too: whether a fleet is stored decides if its download
 * gets a deadline, and one that misses it goes to the late store instead of the caller. The disk
 * accessor remembers a digest of the fleet it last read, which its later writes consult.
 */
#include "services/content/json/json_sources.h"

#include "async/deadline_task.h"
#include "infrastructure/logging/logger.h"
#include "services/content/document/documents.h"
#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/storage/cache_paths.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using halcyra::network::HttpClient;
using model::FootprintResource;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<RemoteJSONAccessor>();

}  // namespace

EmbeddedJSONAccessor::EmbeddedJSONAccessor(std::shared_ptr<resourceAccessor::ResourceAccessor> embeddedClient)
    : _embeddedClient(std::move(embeddedClient)) {}

void EmbeddedJSONAccessor::describe(tarvo::Description<EmbeddedJSONAccessor>& type) {
    type.constructor<resourceAccessor::ResourceAccessor>("embeddedClient");
}

TextTask EmbeddedJSONAccessor::GetSatellitesJSON() {
    // The packaged name is derived from the cache's own name for the fleet, so a change to FLEET
    // affects both places.
    return _embeddedClient->loadTextAsset(cachePaths::packaged(cachePaths::FLEET));
}

TextTask EmbeddedJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    return _embeddedClient->loadTextAsset(cachePaths::packagedGeoJson(geojson));
}

RemoteJSONAccessor::RemoteJSONAccessor(std::shared_ptr<HttpClient> httpClient,
                                       std::shared_ptr<config::KAVServiceUrlsProvider> urlProvider,
                                       std::shared_ptr<utils::RoutineExecutor> routineExecutor,
                                       std::shared_ptr<WriteableJSONAccessor> lateFleetStore,
                                       std::shared_ptr<localCache::LocalCache> cache)
    : _httpClient(std::move(httpClient)),
      _urlProvider(std::move(urlProvider)),
      _routineExecutor(std::move(routineExecutor)),
      _lateFleetStore(std::move(lateFleetStore)),
      _cache(std::move(cache)) {}

void RemoteJSONAccessor::describe(tarvo::Description<RemoteJSONAccessor>& type) {
    type.constructor<HttpClient, config::KAVServiceUrlsProvider, utils::RoutineExecutor, WriteableJSONAccessor,
                     localCache::LocalCache>("httpClient", "urlProvider", "routineExecutor", "lateFleetStore", "cache");
}

TextTask RemoteJSONAccessor::GetSatellitesJSON() {
    const TextTask download = asTextTask(_httpClient->downloadText(_urlProvider->satelliteWithAssociations()));
    // Only a fleet of this operator's own is worth starting with early; the package's may be long out of date.
    if (!_cache->contains(cachePaths::FLEET)) return download;
    // Called only for a download that outlasts the deadline, when the caller has already been
    // given a failure. The check precedes the write, so a late answer that is no fleet does not
    // replace the stored one.
    const auto storeLate = [store = _lateFleetStore](const model::OptionalText& json) {
        try {
            documents::requireFleet(json.value_or(""));
            store->WriteSatelliteJSON(*json);
            logger.Info("The fleet came after the launch's deadline and is stored for the next launch");
        } catch (const std::exception&) {
            logger.Warn("Late fleet not stored : {0}", std::current_exception());
        }
    };
    // With the deadline at 0.5 seconds, a fleet that comes after 0.3 goes to the caller, while one
    // that comes after 0.8 goes to storeLate alone.
    return std::make_shared<halcyra::async::DeadlineTask<model::OptionalText>>(
        download, FLEET_DEADLINE, _routineExecutor->asComponent(), storeLate);
}

TextTask RemoteJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    // Building and checking the URL belong inside madeNow: an exception from them then becomes a
    // failed task, which the fallback below turns into an absent text like any failed download.
    const auto download = madeNow([&] { return _httpClient->downloadText(urls::requireWeb(urls::of(geojson))); });
    return withFallback(asTextTask(download), [] { return succeededWith(model::OptionalText()); });
}

DiskJSONAccessor::DiskJSONAccessor(std::shared_ptr<localCache::LocalCache> cache) : _cache(std::move(cache)) {}

void DiskJSONAccessor::describe(tarvo::Description<DiskJSONAccessor>& type) {
    type.constructor<localCache::LocalCache>("cache");
}

TextTask DiskJSONAccessor::GetSatellitesJSON() {
    return Tasks::continueWith(
        _cache->loadTextAsset(cachePaths::FLEET), [self = handleOf(this)](const model::OptionalText& json) {
            // Set anew at each read, and cleared by an absent text, so that the digest never
            // describes an earlier read than the last.
            self->_fleetReadDigest = json ? std::optional(std::hash<std::string>()(*json)) : std::nullopt;
            return json;
        });
}

TextTask DiskJSONAccessor::GetGeoJSON(const FootprintResource& geojson) {
    return _cache->loadTextAsset(cachePaths::ofGeoJson(geojson));
}

void DiskJSONAccessor::WriteSatelliteJSON(const std::string& json) {
    // An empty digest equals no hash, so before any fleet has been read everything is written.
    // After reading fleet A, writing A again returns here, while a different fleet B goes to the
    // disk.
    if (_fleetReadDigest == std::hash<std::string>()(json)) return;
    _cache->storeText(cachePaths::FLEET, json);
}

void DiskJSONAccessor::WriteGeoJSON(const model::OptionalText& json, const FootprintResource& geojson) {
    // Uses the cache but not the fleet's digest, which has no lock; that must stay so, since
    // StoringJSONAccessor calls this from a worker.
    if (json) _cache->storeText(cachePaths::ofGeoJson(geojson), *json);
}

}  // namespace kav::services::kavResourceAccessor
