#pragma once

#include <functional>

namespace engine {

class Device;

/// Runs graphics work off the main thread, in a context that shares the main one's objects.
class Loader {
public:
    /// Gets the loader's device, or null where its thread could not take up its context.
    using Job = std::function<void(Device* device)>;

    virtual ~Loader() = default;
    /// From the main thread. Jobs start in order, and every job runs.
    virtual void post(Job job) = 0;
};

}  // namespace engine
