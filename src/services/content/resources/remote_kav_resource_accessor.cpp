/*
 * Turns each request into a download, mostly by putting the proxy's baseUrl in front of a
 * configured path. Footprint documents and thumbnails are the exception: they come straight from
 * the address in the footprint. Only the connections are left to the local accessor. Where a reply
 * has to be reduced or parsed, a continuation does so once the text has arrived.
 */
#include "services/content/resources/remote_kav_resource_accessor.h"

#include "core/format.h"
#include "engine/net/url.h"
#include "model/common/coordinate.h"
#include "model/satellites/footprint_info.h"
#include "services/content/document/documents.h"
#include "services/content/document/satellite_lists.h"
#include "services/content/network/content_urls.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using model::FootprintInfoPtr;

RemoteKAVResourceAccessor::RemoteKAVResourceAccessor(
    std::shared_ptr<LocalKAVResourceAccessor> localKavResourceAccessor,
    std::shared_ptr<config::KAVDataProxyServerConfig> dataProxyServerConfig,
    std::shared_ptr<halcyra::network::HttpClient> httpClient)
    : _localKavResourceAccessor(std::move(localKavResourceAccessor)),
      _dataProxyServerConfig(std::move(dataProxyServerConfig)),
      _httpClient(std::move(httpClient)) {}

TextTask RemoteKAVResourceAccessor::loadOfficeJson() {
    return asTextTask(textFromProxy(_dataProxyServerConfig->_officesUrl));
}

TextTask RemoteKAVResourceAccessor::loadExistingSatelliteIdsJson() {
    // The reply passes through the extractor before the caller sees it, so the result is shorter
    // than what the proxy sent or differs from it, unlike the offices' text.
    return Tasks::continueWith(textFromProxy(_dataProxyServerConfig->_satelliteIdsUrl), [](const std::string& json) {
        return model::OptionalText(JsonSatellitesFieldExtractor::extract(json));
    });
}

TextTask RemoteKAVResourceAccessor::loadFootprintJson(const FootprintInfoPtr& footprint) {
    // No baseUrl is added here, so the footprint must still carry a complete web address, not a
    // cache path.
    return asTextTask(madeNow([&] { return _httpClient->downloadText(urls::requireWeb(urls::ofGeoJson(footprint))); }));
}

TextTask RemoteKAVResourceAccessor::loadSatelliteChannelsJson(const std::string& satelliteId) {
    return asTextTask(textFromProxy(urls::ofChannels(_dataProxyServerConfig->_satelliteChannelsUrl, satelliteId)));
}

TextureTask RemoteKAVResourceAccessor::loadFootprint2DImage(const FootprintInfoPtr& footprint) {
    // The image's address becomes a part of another URL. Unescaped, characters such as ? or & in
    // it would be read as belonging to the proxy's own address.
    const std::string imageUrl = engine::escapeUrl(urls::ofImage(footprint));
    return textureFromProxy(core::formatText(_dataProxyServerConfig->_footprint2DUrl, footprint->id, imageUrl));
}

TextureTask RemoteKAVResourceAccessor::loadFootprint2DThumbnail(const FootprintInfoPtr& footprint) {
    return madeNow([&] { return _httpClient->downloadTexture(urls::requireWeb(urls::ofThumbnail(footprint))); });
}

TaskPtr<VisibleSatelliteIds> RemoteKAVResourceAccessor::getVisibleSatellites(model::Coordinate coordinate) {
    const std::string path = urls::ofVisibleSatellites(_dataProxyServerConfig->_visibleSatellitesUrl, coordinate);
    return Tasks::continueWith(textFromProxy(path), &documents::readVisibleSatellites);
}

TextureTask RemoteKAVResourceAccessor::loadChannelIcon(const std::string& iconUrl) {
    // The lambda captures by reference, so it has to run before this method returns.
    return madeNow([&] {
        const std::string& prefix = _dataProxyServerConfig->_channelIconUrlPrefix;
        if (!iconUrl.starts_with(prefix))
            throw core::ArgumentError(
                fmt::format("Expecting icon url starting with '{0}' but was '{1}'", prefix, engine::maskUrl(iconUrl)));
        // Only what follows the prefix is sent on: with the prefix "icons/", "icons/a.png" becomes
        // "a.png" in the proxy's path. An empty prefix would accept every URL and pass it on
        // whole.
        return textureFromProxy(
            core::formatText(_dataProxyServerConfig->_proxyChannelIconUrl, iconUrl.substr(prefix.size())));
    });
}

TaskPtr<std::string> RemoteKAVResourceAccessor::textFromProxy(const std::string& path) {
    // Joined as they are, with no separator added, so any slash needed between the two must come
    // from the configuration.
    return _httpClient->downloadText(_dataProxyServerConfig->baseUrl + path);
}

TextureTask RemoteKAVResourceAccessor::textureFromProxy(const std::string& path) {
    return _httpClient->downloadTexture(_dataProxyServerConfig->baseUrl + path);
}

}  // namespace kav::services::kavResourceAccessor
