#pragma once

#include "infrastructure/network/http_service.h"

namespace engine {
class WebRequest;
}

namespace halcyra::network::www {

/// The cookies of the engine's back end, by exact host. Their attributes are dropped, and none is ever replaced.
class WWWCookieContainer {
public:
    /// Sets the header "Cookie", to an empty text when there is none for the URL's host.
    void addCookies(Headers& headers, const std::string& url) const;
    void readResponseCookies(const engine::WebRequest& www, const std::string& url);
    /// Takes "key=value; attributes"; a text without a key is ignored.
    void addCookie(std::string_view text, std::string domain);

private:
    struct WWWCookie {
        std::string domain;
        std::string key;
        std::string value;

        std::string prepare() const { return key + "=" + value; }
        /// Without the value, which may be as good as a password.
        std::string ToString() const { return key + "=*** for " + domain; }
    };

    std::vector<WWWCookie> _cookies;
};

}  // namespace halcyra::network::www
