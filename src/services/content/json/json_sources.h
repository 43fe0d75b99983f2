#pragma once

#include "core/handle.h"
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
    /// Seconds in which the whole fleet must have come, when one is stored, so that no server holds the launch.
    static constexpr double FLEET_DEADLINE = 0.5;

    RemoteJSONAccessor(std::shared_ptr<halcyra::network::HttpClient> httpClient,
                       std::shared_ptr<config::KAVServiceUrlsProvider> urlProvider,
                       std::shared_ptr<utils::RoutineExecutor> routineExecutor,
                       std::shared_ptr<WriteableJSONAccessor> lateFleetStore,
                       std::shared_ptr<localCache::LocalCache> cache);
    static void describe(tarvo::Description<RemoteJSONAccessor>& type);

    /// With a fleet stored, fails once the deadline has passed, and a fleet that comes later is stored for the next
    /// launch. Without one, waits as long as the server is heard from.
    TextTask GetSatellitesJSON() override;
    /// Never fails: a failed download is an absent text.
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;

private:
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
    std::shared_ptr<config::KAVServiceUrlsProvider> _urlProvider;
    std::shared_ptr<utils::RoutineExecutor> _routineExecutor;
    std::shared_ptr<WriteableJSONAccessor> _lateFleetStore;
    std::shared_ptr<localCache::LocalCache> _cache;
};

/// The disk cache. A document that is not in it is a failure. The fleet it has just given is not written back, since
/// a fleet stored in between, late from the server, would be undone by that.
class DiskJSONAccessor final : public JSONAccessor, public WriteableJSONAccessor, public core::Tracked {
public:
    explicit DiskJSONAccessor(std::shared_ptr<localCache::LocalCache> cache);
    static void describe(tarvo::Description<DiskJSONAccessor>& type);

    TextTask GetSatellitesJSON() override;
    TextTask GetGeoJSON(const model::FootprintResource& geojson) override;
    void WriteSatelliteJSON(const std::string& json) override;
    void WriteGeoJSON(const model::OptionalText& json, const model::FootprintResource& geojson) override;

private:
    std::shared_ptr<localCache::LocalCache> _cache;
    /// Of the fleet last read from here, if any.
    std::optional<size_t> _fleetReadDigest;
};

}  // namespace kav::services::kavResourceAccessor
