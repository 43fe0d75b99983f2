#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <variant>

#include "async/task.h"
#include "core/errors.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"

namespace support {

/// Starts a task and records what it reports: `EXPECT_EQ(Outcome(repository.getName()).wait().value(), "KAV-1")`.
template <class T>
class Outcome {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    template <class Started>
    explicit Outcome(const std::shared_ptr<Started>& task) {
        task->success.add([record = _record](auto&, const auto&... result) {
            record->value.emplace(result...);
            ++record->successes;
        });
        task->failure.add([record = _record](auto&, const std::exception_ptr& exception) {
            record->exception = exception;
            ++record->failures;
        });
        task->start();
    }

    /// Runs frames of 1/60 s, if there is an engine, until the task has reported. Throws after 20 s of real time.
    Outcome wait() const {
        const engine::SystemClock realTime;
        for (const double deadline = realTime.seconds() + 20; !reported(); std::this_thread::yield()) {
            if (realTime.seconds() > deadline) throw core::Error("The task has not reported");
            if (!engine::Engine::exists()) continue;
            if (auto* clock = dynamic_cast<engine::ManualClock*>(engine::platform().clock.get()))
                clock->advance(1.0 / 60);
            engine::Engine::current().runFrame();
        }
        return *this;
    }

    int successes() const { return _record->successes; }
    int failures() const { return _record->failures; }
    bool succeeded() const { return successes() > 0; }
    bool failed() const { return failures() > 0; }
    bool reported() const { return succeeded() || failed(); }

    /// Throws, which fails the test, unless the task has succeeded.
    Value value() const {
        if (!succeeded()) throw core::Error("The task has not succeeded", exception());
        return *_record->value;
    }

    std::exception_ptr exception() const { return failed() ? _record->exception : nullptr; }
    /// The message of the failure; empty without one.
    std::string error() const { return core::messageOf(exception()); }

private:
    struct Record {
        std::optional<Value> value;
        std::exception_ptr exception;
        std::atomic<int> successes = 0;
        std::atomic<int> failures = 0;
    };

    std::shared_ptr<Record> _record = std::make_shared<Record>();
};

template <class Started>
Outcome(const std::shared_ptr<Started>&) -> Outcome<typename Started::Result>;

/// Runs the task to its report and gives its result; a failure fails the test with its message.
template <class Started>
auto resultOf(const std::shared_ptr<Started>& task) {
    const auto outcome = Outcome(task).wait();
    if (outcome.failed()) throw core::Error("The task failed: " + core::describe(outcome.exception()));
    return outcome.value();
}

/// Runs the task to its report and gives the message of its failure; a success fails the test.
template <class Started>
std::string errorOf(const std::shared_ptr<Started>& task) {
    const auto outcome = Outcome(task).wait();
    EXPECT_TRUE(outcome.failed()) << "The task succeeded";
    return outcome.error();
}

/// A task that reports when the test says so.
template <class T = void>
class ManualTask final : public halcyra::async::Task<T> {
public:
    using halcyra::async::Task<T>::succeed;
    using halcyra::async::Task<T>::fail;

    void fail(const char* message) { fail(std::make_exception_ptr(core::Error(message))); }

    int starts = 0;

private:
    void run() override { ++starts; }
};

template <class T = void>
std::shared_ptr<ManualTask<T>> manualTask() {
    return std::make_shared<ManualTask<T>>();
}

}  // namespace support
