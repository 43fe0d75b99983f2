/*
 * Turns each question to the content server into a URL and a GET request, and returns the client's
 * text task without reading the answer. URLs come from the configuration, and templates are filled
 * by the functions in urls.
 */
#include "services/content/network/kav_server_accessor.h"

#include "model/common/coordinate.h"
#include "services/content/network/content_urls.h"
#include "services/content/network/http_request_creators.h"

namespace kav::services::kavResourceAccessor {

using namespace halcyra::network;

KAVServerAccessor::KAVServerAccessor(std::shared_ptr<HttpClient> httpClient,
                                     std::shared_ptr<config::KAVServiceUrlsProvider> kavServerConfig)
    : _httpClient(std::move(httpClient)), _kavServerConfig(std::move(kavServerConfig)) {}

void KAVServerAccessor::describe(tarvo::Description<KAVServerAccessor>& type) {
    type.constructor<HttpClient, config::KAVServiceUrlsProvider>("httpClient", "kavServerConfig");
}

HttpRequestPtr KAVServerAccessor::createProtectedRequest(const std::string& url,
                                                         const std::optional<UrlParameters>& urlParameters) {
    // Takes the headers straight from contentServerHeaders(). The result is a ready request, which
    // KAVHttpClient passes on unchanged, so the headers are not added a second time.
    return HttpRequests::createGETRequest(url, urlParameters, network::requestCreators::contentServerHeaders());
}

TaskPtr<std::string> KAVServerAccessor::loadSatelliteChannelsJson(const std::string& satelliteId) {
    // The name is percent-encoded on the way in: "Sat 1" becomes "Sat%201".
    const std::string url = urls::ofChannels(_kavServerConfig->satelliteChannelsUrl(), satelliteId);
    return _httpClient->downloadText(*createProtectedRequest(url));
}

TaskPtr<std::string> KAVServerAccessor::getVisibleSatellites(model::Coordinate coordinate) {
    // The URL is made during the call, so a coordinate is fixed here and not when the task runs.
    const std::string url = urls::ofVisibleSatellites(_kavServerConfig->visibleSatellitesUrl(), coordinate);
    return _httpClient->downloadText(*createProtectedRequest(url));
}

TaskPtr<std::string> KAVServerAccessor::loadOfficeJson() {
    // Unlike the other two questions, this one is sent without the content server's headers.
    return _httpClient->downloadText(*HttpRequests::createGETRequest(_kavServerConfig->officesUrl()));
}

}  // namespace kav::services::kavResourceAccessor
