#include "infrastructure/network/www/www_http_service.h"

#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "engine/scene/routine.h"
#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/network/www/www_cookie_container.h"
#include "infrastructure/network/www/www_requests.h"

namespace halcyra::network::www {

namespace {

auto& logger = logging::LogManager::GetLogger<WWWHttpService>();

}  // namespace

struct WWWHttpService::WWWRequest {
    /// Handles the request when it is.
    bool isDone() const {
        if (!www.isDone()) return false;
        try {
            if (www.error()) reportError();
            callback(www);
        } catch (...) {
            logger.Error(std::current_exception(), "Error while handling WWW response");
        }
        return true;
    }

    void reportError() const {
        const kav::services::analytics::Parameters parameters{{"url", engine::maskUrl(www.url())},
                                                              {"error", *www.error()}};
        core::required(analyticsService, "The analytics service").logEvent("http_request_error", parameters);
    }

    engine::WebRequest www;
    DoneCallback callback;
    std::shared_ptr<AnalyticsService> analyticsService;
};

void WWWHttpService::describe(tarvo::Description<WWWHttpService>& type) {
    type.injectionMethod(&WWWHttpService::init, "useCookies", "analyticsService");
}

void WWWHttpService::init(bool useCookies, std::shared_ptr<AnalyticsService> analyticsService) {
    if (useCookies) _cookieContainer = std::make_shared<WWWCookieContainer>();
    _analyticsService = std::move(analyticsService);
}

HttpTaskPtr WWWHttpService::getGETTask(const std::string& url, const std::optional<Headers>& headers) {
    return std::make_shared<WWWGetRequest>(this, url, _cookieContainer, headers);
}

HttpTaskPtr WWWHttpService::getPOSTTask(const std::string& url, const PostParameters& data) {
    return std::make_shared<WWWPostBytesRequest>(this, url, core::toBytes(engine::encodeForm(data.entries())),
                                                 Headers{{"Content-Type", engine::FORM_CONTENT_TYPE}},
                                                 _cookieContainer);
}

HttpTaskPtr WWWHttpService::getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) {
    return std::make_shared<WWWPostBytesRequest>(this, url, data, Headers(), _cookieContainer);
}

void WWWHttpService::watch(const engine::WebRequest& www, DoneCallback callback) {
    startRoutine(WaitForRequestCompletion({www, std::move(callback), _analyticsService}));
}

engine::Routine WWWHttpService::WaitForRequestCompletion(WWWRequest request) {
    do {
        co_await engine::nextFrame();
    } while (!request.isDone());
}

}  // namespace halcyra::network::www
