#pragma once

#include <exception>
#include <functional>

#include "core/errors.h"
#include "engine/net/message.h"

namespace engine {

/// A request of the web client has failed, on the way or with an HTTP error status.
class WebError : public core::IoError {
public:
    using IoError::IoError;
};

/// The address of an HTTP proxy: "http://[user:password@]host[:port]".
class WebProxy {
public:
    /// White space around the address does not count. Throws FormatError when it is none.
    explicit WebProxy(std::string_view address);

    const std::string& address() const { return _address; }

private:
    std::string _address;
};

/// The platform's own web client. Unlike a WebRequest it is not polled but calls back, can use a proxy and cookies,
/// and shows servers' certificates to `Network::serverCertificateValidation`. It is used from the main thread.
class WebClient {
public:
    /// Called on the network's thread, with a WebError or else the response.
    using Callback = std::function<void(Response response, const std::exception_ptr& error)>;

    virtual ~WebClient() = default;

    static void beginGetResponse(Request request, Callback callback);

    void download(const std::string& url, Callback callback) const {
        beginGetResponse(getWebRequest(url), std::move(callback));
    }

protected:
    /// Lets a subclass have its say in every request.
    virtual Request getWebRequest(const std::string& url) const { return {.url = url}; }
};

}  // namespace engine
