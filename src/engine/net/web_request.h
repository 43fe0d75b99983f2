#pragma once

#include "engine/net/message.h"

namespace engine {

/// The engine's web-request object: sent when it is made, on the main thread, and then asked whether it is done.
/// Copies stand for the same request. Whatever goes wrong is its error text; Network tells the limits.
class WebRequest {
public:
    /// A GET, or with a body a POST.
    explicit WebRequest(std::string url, std::optional<std::string> body = std::nullopt, Fields headers = {});
    static WebRequest postForm(std::string url, const Fields& form);

    /// As it was given.
    const std::string& url() const;
    bool isDone() const;

    // These throw InvalidOperationError until it is done.
    const std::optional<std::string>& error() const { return response().error; }
    const std::string& rawResponseHeaders() const { return response().headers; }
    const std::string& bytes() const { return response().body; }
    std::string text() const { return response().text(); }

private:
    struct State;

    const Response& response() const;

    std::shared_ptr<State> _state;
};

}  // namespace engine
