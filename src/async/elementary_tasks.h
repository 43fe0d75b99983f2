#pragma once

#include "async/task.h"
#include "core/errors.h"

/// The leaves of a chain. Each runs anew on every start.
namespace halcyra::async {

namespace detail {

void runOnNewThread(std::function<void()> job);

}  // namespace detail

/// Does its work inside `start`; what the work throws is the failure.
template <class T = void>
class SyncTask final : public Task<T> {
public:
    explicit SyncTask(std::function<T()> action) : _action(std::move(action)) {}

private:
    void run() override {
        if (const auto exception = this->trySucceeding(_action)) this->fail(exception);
    }

    std::function<T()> _action;
};

/// Does its work on a new thread and reports there. What a success listener throws is reported as a failure too.
template <class T = void>
class ThreadedTask final : public Task<T> {
public:
    explicit ThreadedTask(std::function<T()> function) : _function(std::move(function)) {}

private:
    void run() override {
        // The job keeps the task and its exception, so that neither is destroyed on the worker.
        detail::runOnNewThread([this, self = this->shared_from_this(), exception = std::exception_ptr()]() mutable {
            try {
                exception = this->trySucceeding(_function);
            } catch (...) {
                exception = std::current_exception();
            }
            if (exception) this->fail(exception);
        });
    }

    std::function<T()> _function;
};

/// Succeeds with its value inside `start`.
template <class T>
class ValueTask final : public Task<T> {
public:
    explicit ValueTask(T value) : _value(std::move(value)) {}

private:
    void run() override { this->succeed(_value); }

    T _value;
};

/// Succeeds inside `start`.
class DummyTask final : public Task<> {
    void run() override { succeed(); }
};

/// Asks a factory for the real task when started; what the factory throws leaves `start`. It goes on listening to the
/// tasks it has made, and passes on every report of theirs.
template <class T = void>
class FactoryTask final : public Task<T> {
public:
    explicit FactoryTask(std::function<TaskPtr<T>()> factory) : _factory(std::move(factory)) {}

private:
    void run() override {
        const TaskPtr<T> made = _delegate = _factory();
        this->observe(core::required(made, "The factory's task"), {this->shared_from_this(), &_passOn});
        this->runInner(
            made, [](const void*) {}, [](const std::exception_ptr&) {});
    }

    std::function<TaskPtr<T>()> _factory;
    TaskPtr<T> _delegate;
    detail::Observer _passOn{[this](const void* result) { this->succeedWith(result); },
                             [this](const std::exception_ptr& exception) { this->fail(exception); }};
};

}  // namespace halcyra::async
