#pragma once

// Not used by the application; kept as a combinator of the task library.

#include "async/task.h"

namespace halcyra::async {

namespace detail {

/// Through the logger of the retrying task's class.
void logFailedTry(const AnyTask& retry, const AnyTask& task, int tryNumber, const std::exception_ptr& exception);
std::exception_ptr failureAfterTries(int tryCount, const std::exception_ptr& last);

}  // namespace detail

/// Starts a task again at once after each failure, up to `tryCount` attempts over all starts, and at least one each.
template <class T = void>
class RetryTask final : public Task<T> {
public:
    RetryTask(TaskPtr<T> task, int tryCount) : _task(std::move(task)), _tryCount(tryCount) {}

private:
    void run() override {
        ++_triesMade;
        this->forward(_task, [this](const std::exception_ptr& exception) {
            if (_triesMade >= _tryCount) return this->fail(detail::failureAfterTries(_tryCount, exception));
            detail::logFailedTry(*this, *_task, _triesMade, exception);
            run();
        });
    }

    TaskPtr<T> _task;
    int _tryCount;
    int _triesMade = 0;
};

}  // namespace halcyra::async
