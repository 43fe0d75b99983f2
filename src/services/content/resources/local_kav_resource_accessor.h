/*
 * Declares the accessor for files on the device, which joins a read-only package and a writable
 * cache behind one set of load methods. The path constants serve for loading and storing alike,
 * and the private helpers pick the holder of a path and pass the load on to it.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "services/content/kav_resource_accessor.h"
#include "services/content/local_cache.h"

namespace kav::services::kavResourceAccessor {

/// What is on the device: the cache's copy where there is one, otherwise the package's.
class LocalKAVResourceAccessor final : public WritableKAVResourceAccessor {
public:
    // These paths are relative and go unchanged to the cache and the package, so a file needs the
    // same path in both to be replaced by a stored copy.
    static constexpr const char* OFFICES_JSON = "data/json/offices.json";
    static constexpr const char* TELEPORTS_JSON = "data/json/teleports.json";
    static constexpr const char* CONNECTIONS_JSON = "data/connections.json";
    static constexpr const char* SATELLITES_JSON = "data/json/satellites.json";
    // {0} takes the satellite's id, which gives each satellite a file of its own.
    static constexpr const char* CHANNELS_JSON = "data/json/channels/{0}.json";

    LocalKAVResourceAccessor(std::shared_ptr<resourceAccessor::ResourceAccessor> embeddedResourceAccessor,
                             std::shared_ptr<localCache::LocalCache> localCache);
    static void describe(tarvo::Description<LocalKAVResourceAccessor>& type);

    TextTask loadOfficeJson() override;
    /// From the package alone.
    TextTask loadConnectionsJson() override;
    /// The package also answers for a stored list that is damaged.
    TextTask loadSatelliteChannelsJson(const std::string& satelliteId) override;
    TextTask loadTeleportJson() { return loadText(TELEPORTS_JSON); }
    TextTask loadSatellitesJson() { return loadText(SATELLITES_JSON); }
    // Gives the whole satellite list, the same text as loadSatellitesJson, not a list reduced to
    // ids.
    TextTask loadExistingSatelliteIdsJson() { return loadText(SATELLITES_JSON); }

    // For footprints whose URLs SatelliteListMerger has turned into cache paths.
    TextTask loadFootprintJson(const model::FootprintInfoPtr& footprint) override;
    TextureTask loadFootprint2DImage(const model::FootprintInfoPtr& footprint) override;
    TextureTask loadFootprint2DThumbnail(const model::FootprintInfoPtr& footprint) override;

    // These throw InvalidOperationError.
    TaskPtr<VisibleSatelliteIds> getVisibleSatellites(model::Coordinate coordinate) override;
    TextureTask loadChannelIcon(const std::string& iconUrl) override;

    TaskPtr<std::string> storeSatellitesDependency(core::Bytes bytes, const std::string& localPath) override;
    // Once stored, this list hides the packaged one from loadSatellitesJson and
    // loadExistingSatelliteIdsJson.
    void storeSatellitesJson(const std::string& json) override;
    void storeTeleportsJson(const std::string& json) override;
    void storeSatelliteChanenlsJson(const std::string& json, const std::string& satelliteId) override;

private:
    // Looked up anew for each load, so a file stored between two loads is seen by the second.
    resourceAccessor::ResourceAccessor& holderOf(const std::string& path) const;
    TextTask loadText(const std::string& path) const { return holderOf(path).loadTextAsset(path); }
    TextureTask loadTexture(const std::string& path) const { return holderOf(path).loadTexture(path); }

    std::shared_ptr<resourceAccessor::ResourceAccessor> _embeddedResourceAccessor;
    // The only target of the store methods; the package is never written.
    std::shared_ptr<localCache::LocalCache> _localCache;
};

}  // namespace kav::services::kavResourceAccessor
