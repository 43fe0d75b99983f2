#pragma once

#include <map>

#include "async/task.h"
#include "core/files.h"
#include "infrastructure/network/parameters.h"

namespace engine {
class Texture;
}

namespace halcyra::network {

using Headers = std::map<std::string, std::string>;
using TexturePtr = std::shared_ptr<engine::Texture>;

/// The answer to a request that succeeded.
class HttpResponse {
public:
    virtual ~HttpResponse() = default;

    /// UTF-8, without a byte-order mark.
    virtual std::string text() = 0;
    virtual core::Bytes bytes() = 0;
    /// The body decoded as a texture whose pixels can be read back. Throws when it is no image.
    virtual TexturePtr asTexture() = 0;
    /// The same, for the graphics side only.
    virtual TexturePtr asReadOnlyTexture() = 0;
    virtual std::string url() const = 0;
};

using HttpResponsePtr = std::shared_ptr<HttpResponse>;
using HttpTaskPtr = async::TaskPtr<HttpResponsePtr>;

/// An HTTP back end. Nothing goes on the network before the task is started; an HTTP error status is a failure.
class HttpService {
public:
    virtual ~HttpService() = default;

    virtual HttpTaskPtr getGETTask(const std::string& url, const std::optional<Headers>& headers) = 0;
    virtual HttpTaskPtr getPOSTTask(const std::string& url, const PostParameters& data) = 0;
    virtual HttpTaskPtr getPOSTTask(const std::string& url, const std::optional<core::Bytes>& data) = 0;
};

}  // namespace halcyra::network
