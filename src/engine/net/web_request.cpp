/*
 * Sends a request on construction and lets its owner poll for the result. The object, its copies
 * and the network's callback share one state, so the answer has somewhere to go even when every
 * WebRequest is gone by then.
 */
#include "engine/net/web_request.h"

#include <atomic>

#include "core/errors.h"
#include "engine/net/network.h"

namespace engine {

struct WebRequest::State {
    std::string url;
    Response response;  ///< The network's thread writes it, and then sets `done`.
    std::atomic<bool> done = false;
};

WebRequest::WebRequest(std::string url, std::optional<std::string> body, Fields headers)
    : _state(std::make_shared<State>()) {
    // Copied, since the string itself is moved into the request next.
    _state->url = url;
    Network::current().send({.url = std::move(url), .body = std::move(body), .headers = std::move(headers)}, {},
                            [state = _state](Response response) {
                                state->response = std::move(response);
                                // Set last: a thread that reads true here also sees the complete
                                // response.
                                state->done = true;
                            });
}

WebRequest WebRequest::postForm(std::string url, const Fields& form) {
    return WebRequest(std::move(url), encodeForm(form), {{"Content-Type", FORM_CONTENT_TYPE}});
}

const std::string& WebRequest::url() const {
    return _state->url;
}

bool WebRequest::isDone() const {
    return _state->done;
}

const Response& WebRequest::response() const {
    if (!isDone()) throw core::InvalidOperationError("The web request is not done yet");
    return _state->response;
}

}  // namespace engine
