#pragma once

// Not used by the application; kept for web requests that keep cookies.

#include "engine/net/web_client.h"

namespace halcyra::network::webClient {

/// A web client whose requests share a cookie container, follow redirects and close their connection.
class CookieAwareWebClient final : public engine::WebClient {
public:
    explicit CookieAwareWebClient(std::shared_ptr<engine::CookieContainer> container)
        : _container(std::move(container)) {}

private:
    engine::Request getWebRequest(const std::string& url) const override {
        return {.url = url, .allowAutoRedirect = true, .keepAlive = false, .cookieContainer = _container};
    }

    std::shared_ptr<engine::CookieContainer> _container;
};

}  // namespace halcyra::network::webClient
