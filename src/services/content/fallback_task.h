#pragma once

#include "async/task.h"

namespace kav::services::kavResourceAccessor {

void warnOfFallback(const std::exception_ptr& exception);

/// Runs a task and, when that fails, another, which is made only then. The first failure goes no further than the log.
/// What the factory throws reaches whoever reported that failure.
template <class T = void>
class FallbackTask final : public halcyra::async::Task<T> {
public:
    using Factory = std::function<halcyra::async::TaskPtr<T>()>;

    FallbackTask(halcyra::async::TaskPtr<T> task, Factory fallbackTaskFactory)
        : _task(std::move(task)), _fallbackTaskFactory(std::move(fallbackTaskFactory)) {}

private:
    void run() override {
        this->forward(_task, [this](const std::exception_ptr& exception) {
            warnOfFallback(exception);
            this->forward(_fallbackTaskFactory());
        });
    }

    halcyra::async::TaskPtr<T> _task;
    Factory _fallbackTaskFactory;
};

template <class T>
halcyra::async::TaskPtr<T> withFallback(halcyra::async::TaskPtr<T> task, typename FallbackTask<T>::Factory fallback) {
    return halcyra::async::detail::make<FallbackTask<T>>(std::move(task), std::move(fallback));
}

}  // namespace kav::services::kavResourceAccessor
