#pragma once

#include "infrastructure/network/http_request.h"

namespace halcyra::network {

/// Downloads as tasks that have not been started. There are no retries, no caching and no cancellation.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual async::TaskPtr<std::string> downloadText(const std::string& url) = 0;
    virtual async::TaskPtr<std::string> downloadText(const HttpRequest& request) = 0;
    virtual async::TaskPtr<core::Bytes> downloadBytes(const std::string& url) = 0;
    virtual async::TaskPtr<core::Bytes> downloadBytes(const HttpRequest& request) = 0;
    /// The texture's pixels cannot be read back.
    virtual async::TaskPtr<TexturePtr> downloadTexture(const std::string& url) = 0;
    virtual async::TaskPtr<TexturePtr> downloadTexture(const HttpRequest& request) = 0;
};

}  // namespace halcyra::network
