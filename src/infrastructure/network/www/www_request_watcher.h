#pragma once

#include <functional>

namespace engine {
class WebRequest;
}

namespace halcyra::network::www {

/// Tells when a request of the engine is done.
class WWWRequestWatcher {
public:
    using DoneCallback = std::function<void(const engine::WebRequest&)>;

    virtual ~WWWRequestWatcher() = default;

    /// The callback comes on the main thread, in a later frame.
    virtual void watch(const engine::WebRequest& www, DoneCallback callback) = 0;
};

}  // namespace halcyra::network::www
