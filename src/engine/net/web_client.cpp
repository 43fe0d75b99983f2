#include "engine/net/web_client.h"

#include "engine/net/network.h"
#include "engine/net/url.h"

namespace engine {

WebProxy::WebProxy(std::string_view address) {
    try {
        _address = wireUrl(address);
    } catch (const core::FormatError&) {
        // Reported below: in a malformed address only the stricter masking is sure to find the password.
    }
    if (!_address.starts_with("http://"))
        throw core::FormatError("Not the address of an HTTP proxy: " + maskProxyAddress(address));
}

void WebClient::beginGetResponse(Request request, Callback callback) {
    Network& network = Network::current();
    network.send(std::move(request), network.serverCertificateValidation,
                 [callback = std::move(callback)](Response response) {
                     const auto error = response.error ? std::make_exception_ptr(WebError(*response.error)) : nullptr;
                     callback(std::move(response), error);
                 });
}

}  // namespace engine
