/*
 * Asks the content server for channels, visible satellites and offices, using a client and a
 * provider of URLs that are shared with others. Answers are raw text, so parsing and any fallback
 * are left to the caller.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_client.h"
#include "services/content/config/kav_server_config.h"
#include "services/content/content_tasks.h"

namespace kav::services::kavResourceAccessor {

/// The content server's questions, and its answers as they come.
class KAVServerAccessor {
public:
    KAVServerAccessor(std::shared_ptr<halcyra::network::HttpClient> httpClient,
                      std::shared_ptr<config::KAVServiceUrlsProvider> kavServerConfig);
    static void describe(tarvo::Description<KAVServerAccessor>& type);

    /// A GET with the content server's headers.
    static halcyra::network::HttpRequestPtr createProtectedRequest(
        const std::string& url, const std::optional<halcyra::network::UrlParameters>& urlParameters = std::nullopt);

    // `satelliteId` is put into the URL as the satellite's name and needs no escaping by the
    // caller.
    TaskPtr<std::string> loadSatelliteChannelsJson(const std::string& satelliteId);
    TaskPtr<std::string> getVisibleSatellites(model::Coordinate coordinate);
    TaskPtr<std::string> loadOfficeJson();

private:
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
    // Asked for the URL at each call; no URL is kept here.
    std::shared_ptr<config::KAVServiceUrlsProvider> _kavServerConfig;
};

}  // namespace kav::services::kavResourceAccessor
