#include "infrastructure/network/www/www_requests.h"

#include "engine/image/codec.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/network/www/www_cookie_container.h"

namespace halcyra::network::www {

TexturePtr WWWHttpResponse::decoded(bool readable) const {
    return std::make_shared<engine::Texture>(engine::decodeImage(_www.bytes()),
                                             engine::TextureOptions{.mipmaps = true, .readable = readable});
}

namespace {

auto& logger = logging::LogManager::GetLogger<WWWGetRequest>();

}  // namespace

WWWRequestTask::WWWRequestTask(Watcher requestWatcher, std::string url,
                               std::shared_ptr<WWWCookieContainer> cookieContainer)
    : _requestWatcher(std::move(requestWatcher)), _url(std::move(url)), _cookieContainer(std::move(cookieContainer)) {}

void WWWRequestTask::run() {
    _requestWatcher->watch(send(),
                           [this, self = shared_from_this()](const engine::WebRequest& www) { onWWWDone(www); });
}

void WWWRequestTask::onWWWDone(const engine::WebRequest& www) {
    if (www.error()) return fail(std::make_exception_ptr(core::IoError(*www.error())));
    if (_cookieContainer) _cookieContainer->readResponseCookies(www, _url);
    succeed(std::make_shared<WWWHttpResponse>(www));
}

engine::Fields WWWRequestTask::withCookies(Headers headers) const {
    if (_cookieContainer) _cookieContainer->addCookies(headers, _url);
    return {headers.begin(), headers.end()};
}

WWWGetRequest::WWWGetRequest(Watcher requestWatcher, std::string url,
                             std::shared_ptr<WWWCookieContainer> cookieContainer, std::optional<Headers> headers)
    : WWWRequestTask(std::move(requestWatcher), std::move(url), std::move(cookieContainer)),
      _headers(std::move(headers)) {
    logger.Trace("Creating request for : {0}", engine::maskUrl(this->url()));
}

engine::WebRequest WWWGetRequest::send() {
    engine::Fields headers = withCookies(_headers.value_or(Headers()));
    logger.Debug("Starting request for : {0}", engine::maskUrl(url()));
    return engine::WebRequest(url(), std::nullopt, std::move(headers));
}

void WWWGetRequest::onWWWDone(const engine::WebRequest& www) {
    const std::string shownUrl = engine::maskUrl(www.url());
    logger.Trace("Getting response for {0}", shownUrl);
    if (!www.error()) return WWWRequestTask::onWWWDone(www);
    logger.Warn("Unable to download {0} : {1}", shownUrl, *www.error());
    fail(std::make_exception_ptr(core::IoError(shownUrl + " : " + *www.error())));
}

WWWPostBytesRequest::WWWPostBytesRequest(Watcher requestWatcher, std::string url, std::optional<core::Bytes> data,
                                         Headers headers, std::shared_ptr<WWWCookieContainer> cookieContainer)
    : WWWRequestTask(std::move(requestWatcher), std::move(url), std::move(cookieContainer)),
      _data(std::move(data)),
      _headers(std::move(headers)) {}

engine::WebRequest WWWPostBytesRequest::send() {
    std::optional<std::string> body;
    if (_data) body = core::asText(*_data);
    return engine::WebRequest(url(), std::move(body), withCookies(_headers));
}

WWWPostParametersRequest::WWWPostParametersRequest(Watcher requestWatcher, std::string url, NameValueCollection data)
    : WWWRequestTask(std::move(requestWatcher), std::move(url), nullptr), _data(std::move(data)) {}

engine::WebRequest WWWPostParametersRequest::send() {
    return engine::WebRequest::postForm(url(), _data.entries());
}

}  // namespace halcyra::network::www
