/*
 * Stores the cookies that responses set and writes them into the headers of later requests to the
 * same host. Reading a response picks out its cookie lines and passes each to addCookie(), which
 * parses and appends it.
 */
#include "infrastructure/network/www/www_cookie_container.h"

#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/network/string_extensions.h"

namespace halcyra::network::www {

namespace {

auto& logger = logging::LogManager::GetLogger<WWWCookieContainer>();

}  // namespace

void WWWCookieContainer::addCookies(Headers& headers, const std::string& url) const {
    const std::string domain = engine::urlHost(url);
    std::vector<std::string> prepared;
    for (const WWWCookie& cookie : _cookies)
        if (cookie.domain == domain) prepared.push_back(cookie.prepare());
    // Replaces a "Cookie" header that the caller may have set. Two matching cookies give "a=1;
    // b=2", in the order in which they were added.
    headers["Cookie"] = utils::StringExtensions::join("; ", prepared);
}

void WWWCookieContainer::readResponseCookies(const engine::WebRequest& www, const std::string& url) {
    constexpr std::string_view SET_COOKIE = "Set-Cookie:";
    for (const std::string& line : core::splitLines(www.rawResponseHeaders()))
        if (line.starts_with(SET_COOKIE)) addCookie(core::trim(line.substr(SET_COOKIE.size())), engine::urlHost(url));
}

void WWWCookieContainer::addCookie(std::string_view text, std::string domain) {
    // Without a semicolon find() returns npos, and substr() then takes the whole text.
    const std::string pair(text.substr(0, text.find(';')));
    const size_t equals = pair.find('=');
    // Only the first equals sign divides: "id=a=b; Path=/" gives the key "id" and the value "a=b".
    // "=x" and "x" are ignored, but "x=" is stored with an empty value.
    if (equals == 0 || equals == std::string::npos) return;
    _cookies.push_back({std::move(domain), pair.substr(0, equals), pair.substr(equals + 1)});
    logger.Trace("Cookie added : {0}", _cookies.back());
}

}  // namespace halcyra::network::www
