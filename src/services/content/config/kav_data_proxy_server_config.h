#pragma once

// Not used by the application; kept for reaching the fleet through a data proxy.

#include "services/content/config/kav_server_config.h"

namespace kav::services::kavResourceAccessor::config {

/// Every URL is `baseUrl` followed by one of the other values.
struct KAVDataProxyServerValues {
    std::string baseUrl;
    std::string _officesUrl;
    std::string _satelliteIdsUrl;
    std::string _footprint2DUrl;        ///< {0} is the footprint's id, {1} its image's URL.
    std::string _visibleSatellitesUrl;  ///< {0} is the longitude, {1} the latitude.
    std::string _satelliteChannelsUrl;  ///< {0} is the satellite's name.
    std::string _channelIconUrlPrefix;  ///< How the URLs of the icons that the proxy serves begin; no `baseUrl` here.
    std::string _proxyChannelIconUrl;   ///< {0} is the rest of an icon's URL.
    std::string _satelliteWithAssociationUrl;
    std::string _textureUrl;  ///< {0} is the image's URL, {1} its size.
};

/// A proxy in front of the content server, for players that may talk to one host only.
class KAVDataProxyServerConfig final : public KAVServiceUrlsProvider, public KAVDataProxyServerValues {
public:
    using Values = KAVDataProxyServerValues;
    explicit KAVDataProxyServerConfig(Values values) : Values(std::move(values)) {}

    std::string satelliteWithAssociations() const override { return baseUrl + _satelliteWithAssociationUrl; }
    std::string GetTextureUrl(const model::FootprintImage& image) const override;

    // These throw InvalidOperationError: RemoteKAVResourceAccessor builds its own from the values.
    std::string officesUrl() const override { notImplemented(); }
    std::string nearestOfficesUrl() const override { notImplemented(); }
    std::string visibleSatellitesUrl() const override { notImplemented(); }
    std::string satelliteChannelsUrl() const override { notImplemented(); }
    std::string teleportUrl() const { notImplemented(); }
    std::string updatedSatellitesUrl() const { notImplemented(); }

private:
    [[noreturn]] static void notImplemented();
};

}  // namespace kav::services::kavResourceAccessor::config
