#pragma once

// Not used by the application; kept for reaching the fleet through a data proxy.

#include "infrastructure/network/http_client.h"
#include "services/content/config/kav_data_proxy_server_config.h"
#include "services/content/resources/local_kav_resource_accessor.h"

namespace kav::services::kavResourceAccessor {

/// Downloads everything but the fibre network through a data proxy, and stores nothing.
class RemoteKAVResourceAccessor final : public KAVResourceAccessor {
public:
    RemoteKAVResourceAccessor(std::shared_ptr<LocalKAVResourceAccessor> localKavResourceAccessor,
                              std::shared_ptr<config::KAVDataProxyServerConfig> dataProxyServerConfig,
                              std::shared_ptr<halcyra::network::HttpClient> httpClient);

    TextTask loadOfficeJson() override;
    TextTask loadConnectionsJson() override { return _localKavResourceAccessor->loadConnectionsJson(); }
    TextTask loadExistingSatelliteIdsJson();
    TextTask loadFootprintJson(const model::FootprintInfoPtr& footprint) override;
    TextTask loadSatelliteChannelsJson(const std::string& satelliteId) override;
    TextureTask loadFootprint2DImage(const model::FootprintInfoPtr& footprint) override;
    TextureTask loadFootprint2DThumbnail(const model::FootprintInfoPtr& footprint) override;
    TaskPtr<VisibleSatelliteIds> getVisibleSatellites(model::Coordinate coordinate) override;
    /// Fails for an icon that the proxy does not serve.
    TextureTask loadChannelIcon(const std::string& iconUrl) override;

private:
    TaskPtr<std::string> textFromProxy(const std::string& path);
    TextureTask textureFromProxy(const std::string& path);

    std::shared_ptr<LocalKAVResourceAccessor> _localKavResourceAccessor;
    std::shared_ptr<config::KAVDataProxyServerConfig> _dataProxyServerConfig;
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
};

}  // namespace kav::services::kavResourceAccessor
