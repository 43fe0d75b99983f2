#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_client.h"
#include "infrastructure/tasks/routine_executor.h"
#include "services/content/config/kav_server_config.h"
#include "services/content/json/json_accessor.h"
#include "services/content/local_cache.h"

/// The three places where the documents lie. A footprint's file is named after its URL (see cachePaths); asking for one
/// whose URL gives no file name throws.
namespace kav::services::kavResourceAccessor {

/// The package. A document that is not in it is an absent text.
class EmbeddedJSONAccessor final : public JSONAccessor {
public:
    explicit EmbeddedJSONAccessor(std::shared_ptr<resourceAccessor::ResourceAccessor> embeddedClient);
    static void describe(tarvo::Description<EmbeddedJSONAccessor>& type);

    TextTask GetSatellitesJSON() override;
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;

private:
    std::shared_ptr<resourceAccessor::ResourceAccessor> _embeddedClient;
};

/// The servers.
class RemoteJSONAccessor final : public JSONAccessor {
public:
    /// Seconds in which the whole fleet must have come, so that no server, however slow, holds the launch.
    static constexpr double FLEET_DEADLINE = 0.5;

    RemoteJSONAccessor(std::shared_ptr<halcyra::network::HttpClient> httpClient,
                       std::shared_ptr<config::KAVServiceUrlsProvider> urlProvider,
                       std::shared_ptr<utils::RoutineExecutor> routineExecutor,
                       std::shared_ptr<WriteableJSONAccessor> lateFleetStore);
    static void describe(tarvo::Description<RemoteJSONAccessor>& type);

    /// Fails once the deadline has passed; a fleet that comes later is stored for the next launch.
    TextTask GetSatellitesJSON() override;
    /// Never fails: a failed download is an absent text.
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;

private:
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
    std::shared_ptr<config::KAVServiceUrlsProvider> _urlProvider;
    std::shared_ptr<utils::RoutineExecutor> _routineExecutor;
    std::shared_ptr<WriteableJSONAccessor> _lateFleetStore;
};

/// The disk cache. A document that is not in it is a failure.
class DiskJSONAccessor final : public JSONAccessor, public WriteableJSONAccessor {
public:
    explicit DiskJSONAccessor(std::shared_ptr<localCache::LocalCache> cache);
    static void describe(tarvo::Description<DiskJSONAccessor>& type);

    TextTask GetSatellitesJSON() override;
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;
    void WriteSatelliteJSON(const std::string& json) override;
    void WriteGeoJSON(const model::OptionalText& json, const model::FootprintResource& geojson) override;

private:
    std::shared_ptr<localCache::LocalCache> _cache;
};

}  // namespace kav::services::kavResourceAccessor
