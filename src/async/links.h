#pragma once

#include "async/task.h"

/// A link runs a previous task and, when that has succeeded, a continuation, on the thread of that report. A failure
/// of the previous task, or an exception of the continuation, is the link's failure. `Tasks` picks the right one.
namespace halcyra::async::links {

/// Writes "Error in task: " and the message to the console, unless nobody listens to the link's failure.
void noteActionError(const AnyTask& link, const std::exception_ptr& exception);

/// Succeeds with what the continuation returns.
template <class T, class U>
class ValueLink : public Task<U> {
public:
    using Action = typename detail::Signatures<T>::template Continuation<U>;

    ValueLink(TaskPtr<T> prevTask, Action action) : _prevTask(std::move(prevTask)), _action(std::move(action)) {}

private:
    void run() final {
        this->runInner(_prevTask, [this](const void* result) {
            const auto exception = this->trySucceeding([&] { return detail::callWith<T>(_action, result); });
            if (!exception) return;
            if constexpr (!std::is_void_v<T> && std::is_void_v<U>) noteActionError(*this, exception);
            this->fail(exception);
        });
    }

    AnyTaskPtr _prevTask;
    Action _action;
};

/// Runs the task that the continuation returns, and reports as that does.
template <class T, class U>
class TaskLink : public Task<U> {
public:
    using Factory = typename detail::Signatures<T>::template Continuation<TaskPtr<U>>;

    TaskLink(TaskPtr<T> prevTask, Factory taskFactory)
        : _prevTask(std::move(prevTask)), _taskFactory(std::move(taskFactory)) {}

private:
    void run() final {
        this->runInner(_prevTask, [this](const void* result) {
            AnyTaskPtr next;
            try {
                next = detail::callWith<T>(_taskFactory, result);
            } catch (...) {
                return this->fail(std::current_exception());
            }
            this->runInner(next);
        });
    }

    AnyTaskPtr _prevTask;
    Factory _taskFactory;
};

// Classes rather than aliases: a failed chain is logged under the name of its last link.

struct LinkedUntypedTaskToAction final : ValueLink<void, void> {
    using ValueLink::ValueLink;
};

template <class U>
struct LinkedUntypedTaskToFunc final : ValueLink<void, U> {
    using ValueLink<void, U>::ValueLink;
};

template <class T>
struct LinkedTypedTaskToAction final : ValueLink<T, void> {
    using ValueLink<T, void>::ValueLink;
};

template <class T, class U>
struct LinkedTypedTaskToFunc final : ValueLink<T, U> {
    using ValueLink<T, U>::ValueLink;
};

struct LinkedUntypedTaskToUntypedTask final : TaskLink<void, void> {
    using TaskLink::TaskLink;
};

template <class U>
struct LinkedUntypedTaskToTypedTask final : TaskLink<void, U> {
    using TaskLink<void, U>::TaskLink;
};

template <class T>
struct LinkedTypedTaskToUntypedTask final : TaskLink<T, void> {
    using TaskLink<T, void>::TaskLink;
};

template <class T, class U>
struct LinkedTypedTaskToTypedTask final : TaskLink<T, U> {
    using TaskLink<T, U>::TaskLink;
};

/// The one of four classes that fits: neither task has a result, only the link, only the previous task, or both.
template <class T, class U, class Neither, class OnlyU, class OnlyT, class Both>
using Fitting = std::conditional_t<std::is_void_v<T>, std::conditional_t<std::is_void_v<U>, Neither, OnlyU>,
                                   std::conditional_t<std::is_void_v<U>, OnlyT, Both>>;

template <class T, class U>
using ValueLinkFor = Fitting<T, U, LinkedUntypedTaskToAction, LinkedUntypedTaskToFunc<U>, LinkedTypedTaskToAction<T>,
                             LinkedTypedTaskToFunc<T, U>>;

template <class T, class U>
using TaskLinkFor = Fitting<T, U, LinkedUntypedTaskToUntypedTask, LinkedUntypedTaskToTypedTask<U>,
                            LinkedTypedTaskToUntypedTask<T>, LinkedTypedTaskToTypedTask<T, U>>;

extern template class ValueLink<void, void>;
extern template class TaskLink<void, void>;

}  // namespace halcyra::async::links
