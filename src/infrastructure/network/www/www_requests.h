#pragma once

#include "engine/net/web_request.h"
#include "infrastructure/network/http_service.h"
#include "infrastructure/network/www/www_request_watcher.h"

/// The tasks of the engine's back end, and their response.
namespace halcyra::network::www {

class WWWCookieContainer;

class WWWHttpResponse final : public HttpResponse {
public:
    explicit WWWHttpResponse(engine::WebRequest www) : _www(std::move(www)) {}

    std::string text() override { return _www.text(); }
    core::Bytes bytes() override { return core::toBytes(_www.bytes()); }
    TexturePtr asTexture() override { return decoded(true); }
    TexturePtr asReadOnlyTexture() override { return decoded(false); }
    std::string url() const override { return _www.url(); }

private:
    /// The body as a JPEG or PNG image. Throws FormatError when it is neither.
    TexturePtr decoded(bool readable) const;

    engine::WebRequest _www;
};

/// Sends a new engine request on each start, and reports when the watcher has seen it done.
class WWWRequestTask : public async::Task<HttpResponsePtr> {
public:
    using Watcher = core::Handle<WWWRequestWatcher>;

protected:
    /// `cookieContainer` may be null.
    WWWRequestTask(Watcher requestWatcher, std::string url, std::shared_ptr<WWWCookieContainer> cookieContainer);

    virtual engine::WebRequest send() = 0;
    /// Fails with the error text alone, or reads the cookies and succeeds.
    virtual void onWWWDone(const engine::WebRequest& www);

    const std::string& url() const { return _url; }
    engine::Fields withCookies(Headers headers) const;

private:
    void run() final;

    Watcher _requestWatcher;
    std::string _url;
    std::shared_ptr<WWWCookieContainer> _cookieContainer;
};

/// Logs its progress, and fails with "URL : error".
class WWWGetRequest final : public WWWRequestTask {
public:
    WWWGetRequest(Watcher requestWatcher, std::string url, std::shared_ptr<WWWCookieContainer> cookieContainer,
                  std::optional<Headers> headers);

private:
    engine::WebRequest send() override;
    void onWWWDone(const engine::WebRequest& www) override;

    std::optional<Headers> _headers;
};

/// Without data it is a GET.
class WWWPostBytesRequest final : public WWWRequestTask {
public:
    WWWPostBytesRequest(Watcher requestWatcher, std::string url, std::optional<core::Bytes> data, Headers headers,
                        std::shared_ptr<WWWCookieContainer> cookieContainer);

private:
    engine::WebRequest send() override;

    std::optional<core::Bytes> _data;
    Headers _headers;
};

class WWWPostParametersRequest final : public WWWRequestTask {
public:
    WWWPostParametersRequest(Watcher requestWatcher, std::string url, NameValueCollection data);

private:
    engine::WebRequest send() override;

    NameValueCollection _data;
};

}  // namespace halcyra::network::www
