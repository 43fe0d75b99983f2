/*
 * Answers most reads from one of two accessors that share the same relative paths: the cache if it
 * contains the path, otherwise the package. The choice is made in holderOf, while the store
 * methods write to the cache alone, so a stored file takes the place of its packaged counterpart
 * from the next read on. Channel lists are also checked as they are read and can still fall back
 * to the package. Connections skip the cache.
 */
#include "services/content/resources/local_kav_resource_accessor.h"

#include "core/format.h"
#include "engine/platform/console.h"
#include "model/common/coordinate.h"
#include "services/content/document/documents.h"
#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using model::FootprintInfoPtr;
using resourceAccessor::ResourceAccessor;

LocalKAVResourceAccessor::LocalKAVResourceAccessor(std::shared_ptr<ResourceAccessor> embeddedResourceAccessor,
                                                   std::shared_ptr<localCache::LocalCache> localCache)
    : _embeddedResourceAccessor(std::move(embeddedResourceAccessor)), _localCache(std::move(localCache)) {}

void LocalKAVResourceAccessor::describe(tarvo::Description<LocalKAVResourceAccessor>& type) {
    type.constructor<ResourceAccessor, localCache::LocalCache>("embeddedResourceAccessor", "localCache");
}

TextTask LocalKAVResourceAccessor::loadOfficeJson() {
    engine::console::log("Loading offices.json from local storage");
    return loadText(OFFICES_JSON);
}

TextTask LocalKAVResourceAccessor::loadConnectionsJson() {
    return _embeddedResourceAccessor->loadTextAsset(CONNECTIONS_JSON);
}

TextTask LocalKAVResourceAccessor::loadSatelliteChannelsJson(const std::string& satelliteId) {
    const std::string path = core::formatText(CHANNELS_JSON, satelliteId);
    // Holds the package accessor and the path by value, since it may run after this call has
    // returned, when a stored list turns out to be unusable.
    const auto packaged = [package = _embeddedResourceAccessor, path] { return package->loadTextAsset(path); };
    if (!_localCache->contains(path)) return packaged();
    // The check is part of the first task, so a list that loads but fails requireChannels is
    // treated like one that could not be read. For the id "K1" both attempts use
    // data/json/channels/K1.json.
    return withFallback(checked(_localCache->loadTextAsset(path), documents::requireChannels), packaged);
}

TextTask LocalKAVResourceAccessor::loadFootprintJson(const FootprintInfoPtr& footprint) {
    return loadText(urls::ofGeoJson(footprint));
}

TextureTask LocalKAVResourceAccessor::loadFootprint2DImage(const FootprintInfoPtr& footprint) {
    return loadTexture(urls::ofImage(footprint));
}

TextureTask LocalKAVResourceAccessor::loadFootprint2DThumbnail(const FootprintInfoPtr& footprint) {
    return loadTexture(urls::ofThumbnail(footprint));
}

TaskPtr<VisibleSatelliteIds> LocalKAVResourceAccessor::getVisibleSatellites(model::Coordinate) {
    // Thrown from the call itself, not delivered through a task, so a continuation would not see
    // it.
    throw core::InvalidOperationError("should not try to get visibleSatelliteIds from embedded resources");
}

TextureTask LocalKAVResourceAccessor::loadChannelIcon(const std::string&) {
    throw core::InvalidOperationError("Should not try to load channels icon on LocalKAVResourceAccessor");
}

TaskPtr<std::string> LocalKAVResourceAccessor::storeSatellitesDependency(core::Bytes bytes,
                                                                         const std::string& localPath) {
    return _localCache->storeDataAsync(localPath, std::move(bytes));
}

void LocalKAVResourceAccessor::storeSatellitesJson(const std::string& json) {
    _localCache->storeText(SATELLITES_JSON, json);
}

void LocalKAVResourceAccessor::storeTeleportsJson(const std::string& json) {
    _localCache->storeText(TELEPORTS_JSON, json);
}

void LocalKAVResourceAccessor::storeSatelliteChanenlsJson(const std::string& json, const std::string& satelliteId) {
    // Must format the path exactly as loadSatelliteChannelsJson does, or the stored list would not
    // be found again.
    _localCache->storeText(core::formatText(CHANNELS_JSON, satelliteId), json);
}

ResourceAccessor& LocalKAVResourceAccessor::holderOf(const std::string& path) const {
    // Presence alone decides; the content is not examined. Both accessors are held by members, so
    // the reference stays valid as long as this object lives.
    return _localCache->contains(path) ? *_localCache : *_embeddedResourceAccessor;
}

}  // namespace kav::services::kavResourceAccessor
