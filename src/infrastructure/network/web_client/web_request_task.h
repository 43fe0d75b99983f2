#pragma once

#include "engine/net/message.h"
#include "infrastructure/network/http_service.h"

namespace halcyra::network::webClient {

/// Its body can be read once, as text or as bytes; it makes no textures.
class WebRequestResponse final : public HttpResponse {
public:
    explicit WebRequestResponse(engine::Response response) : _response(std::move(response)) {}

    std::string text() override { return takeBody().text(); }
    core::Bytes bytes() override { return core::toBytes(takeBody().body); }
    TexturePtr asTexture() override;
    TexturePtr asReadOnlyTexture() override;
    std::string url() const override { return _response.url; }

private:
    engine::Response takeBody();

    engine::Response _response;
    bool _bodyTaken = false;
};

/// One request of the platform's web client. It is started once, on the main thread, and reports on the network's.
class WebRequestTask final : public async::Task<HttpResponsePtr> {
public:
    explicit WebRequestTask(engine::Request webRequest);

private:
    void run() override;
    void getResponseCallback(engine::Response response, const std::exception_ptr& error);

    std::string _shownUrl;
    std::optional<engine::Request> _webRequest;  ///< Until it is sent.
};

}  // namespace halcyra::network::webClient
