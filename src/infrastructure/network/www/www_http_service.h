#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_service.h"
#include "infrastructure/network/www/www_request_watcher.h"

// By hand rather than through `services/fwd.h`, which stands above this layer.
namespace kav::services::analytics {
class AnalyticsService;
}

namespace halcyra::network::www {

class WWWCookieContainer;

/// The HTTP back end over the engine's web requests; it reads "file://" URLs too. Everything happens on the main
/// thread, and every request that ends with an error is sent to the analytics as "http_request_error".
class WWWHttpService final : public engine::Component, public HttpService, public WWWRequestWatcher {
public:
    using AnalyticsService = kav::services::analytics::AnalyticsService;

    static void describe(tarvo::Description<WWWHttpService>& type);

    void init(bool useCookies, std::shared_ptr<AnalyticsService> analyticsService);

    HttpTaskPtr getGETTask(const std::string& url, const std::optional<Headers>& headers) override;
    HttpTaskPtr getPOSTTask(const std::string& url, const PostParameters& data) override;
    HttpTaskPtr getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) override;

    void watch(const engine::WebRequest& www, DoneCallback callback) override;

private:
    struct WWWRequest;

    static engine::Routine WaitForRequestCompletion(WWWRequest request);

    std::shared_ptr<WWWCookieContainer> _cookieContainer;
    std::shared_ptr<AnalyticsService> _analyticsService;
};

}  // namespace halcyra::network::www
