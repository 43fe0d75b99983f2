/*
 * Declares a client that holds two back ends and no other state, so its methods need no order of
 * calls. Which back end serves a call depends on the kind of download, not on the URL.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_client.h"

namespace halcyra::network {

/// Downloads textures through one back end, and text and bytes through another.
class DefaultHttpClient final : public HttpClient {
public:
    static void describe(tarvo::Description<DefaultHttpClient>& type);

    // Neither service may be null, since each download dereferences one of them without a check.
    DefaultHttpClient(std::shared_ptr<HttpService> textureHttpService, std::shared_ptr<HttpService> defaultHttpService)
        : _textureHttpService(std::move(textureHttpService)), _defaultHttpService(std::move(defaultHttpService)) {}

    async::TaskPtr<std::string> downloadText(const std::string& url) override;
    async::TaskPtr<std::string> downloadText(const HttpRequest& request) override;
    async::TaskPtr<core::Bytes> downloadBytes(const std::string& url) override;
    async::TaskPtr<core::Bytes> downloadBytes(const HttpRequest& request) override;
    async::TaskPtr<TexturePtr> downloadTexture(const std::string& url) override;
    async::TaskPtr<TexturePtr> downloadTexture(const HttpRequest& request) override;

private:
    // Ownership is shared, so both members may point to the same service.
    std::shared_ptr<HttpService> _textureHttpService;
    std::shared_ptr<HttpService> _defaultHttpService;
};

}  // namespace halcyra::network
