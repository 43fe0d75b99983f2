#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/event.h"

namespace halcyra::async {

class AnyTask;
template <class T = void>
class Task;

using AnyTaskPtr = std::shared_ptr<AnyTask>;
template <class T = void>
using TaskPtr = std::shared_ptr<Task<T>>;

/// Gets the address of the result; null from a task without one.
using SuccessHandler = std::function<void(const void*)>;
using FailureHandler = std::function<void(const std::exception_ptr&)>;

namespace detail {

struct Observer {
    SuccessHandler onSuccess;
    FailureHandler onFailure;
};

template <class Function, class T>
concept Takes = std::is_invocable_v<Function&, const T&>;

/// Calls `function` with the T at `result`, or with nothing when that is what it takes.
template <class T, class Function>
decltype(auto) callWith(Function& function, [[maybe_unused]] const void* result) {
    if constexpr (Takes<Function, T>)
        return function(*static_cast<const T*>(result));
    else
        return function();
}

template <class T, class Function>
using ResultOfCall = std::decay_t<decltype(callWith<T>(std::declval<Function&>(), nullptr))>;

template <class T>
struct Signatures {
    using SuccessEvent = core::Event<Task<T>&, const T&>;
    template <class U>
    using Continuation = std::function<U(const T&)>;
};

template <>
struct Signatures<void> {
    using SuccessEvent = core::Event<Task<void>&>;
    template <class U>
    using Continuation = std::function<U()>;
};

}  // namespace detail

/// What tasks have in common whatever their result.
///
/// A task does nothing until it is started, then reports once per start, inside `start` or later, on the thread that
/// finished the work. It keeps no outcome, so listeners are added first. It is always owned by a shared_ptr. Once
/// started it lives until it reports, held or not; one that never does is freed when the engine shuts down.
class AnyTask : public std::enable_shared_from_this<AnyTask> {
public:
    virtual ~AnyTask();

    /// The exception is null when a PriotizedTask has run out of alternatives.
    core::Event<AnyTask&, const std::exception_ptr&> failure;

    void start();

    /// Calls one of the handlers at the next report, and keeps the task alive until then. Either may be empty.
    void onNextReport(SuccessHandler onSuccess, FailureHandler onFailure);

    /// The dotted name of the class, in the family of its result: "halcyra.async.untyped.SyncTask",
    /// "halcyra.async.typed.SyncTask<string>".
    std::string ToString() const;

    /// `typeid(void)` for a task without a result.
    virtual const std::type_info& resultType() const = 0;

protected:
    AnyTask();

    /// One run. A task that waits for anything but another task has that thing hold `shared_from_this()`.
    virtual void run() = 0;

    void fail(const std::exception_ptr& exception);
    virtual void succeedWith(const void* result) = 0;

    /// Starts `inner` and hears its next report, until which both tasks live. An empty handler passes that report on
    /// as this task's own. Throws NullReferenceError for no task.
    void runInner(const AnyTaskPtr& inner, SuccessHandler onSuccess = {}, FailureHandler onFailure = {});

    /// The observer hears every report of `task` for as long as it lives.
    static void observe(AnyTask& task, const std::shared_ptr<detail::Observer>& observer);

private:
    class Watch;

    virtual void observeSuccess(const std::shared_ptr<detail::Observer>& observer) = 0;
    virtual core::detail::ListenerList& successListeners() = 0;
};

/// An operation that may take time and gives a T; `Task<>` gives nothing. `Tasks` builds and chains most of them.
template <class T>
class Task : public AnyTask {
public:
    using Result = T;

    /// (task, result), or (task) alone without a result.
    typename detail::Signatures<T>::SuccessEvent success;

    const std::type_info& resultType() const final { return typeid(T); }

protected:
    /// Takes the result, or nothing without one.
    template <class... Value>
    void succeed(const Value&... result) {
        success.raise(*this, result...);
    }

    void succeedWith([[maybe_unused]] const void* result) final {
        if constexpr (std::is_void_v<T>)
            succeed();
        else
            succeed(*static_cast<const T*>(result));
    }

    /// Succeeds with what `work` returns, or returns what it throws. The exceptions of listeners pass through.
    template <class Work>
    [[nodiscard]] std::exception_ptr trySucceeding(Work&& work) {
        std::optional<std::conditional_t<std::is_void_v<T>, char, T>> result;
        try {
            if constexpr (std::is_void_v<T>)
                work();
            else
                result.emplace(work());
        } catch (...) {
            return std::current_exception();
        }
        succeedWith(result ? &*result : nullptr);
        return nullptr;
    }

    /// `runInner` with types: `onSuccess` takes the inner task's result, or nothing.
    template <class Inner, class OnSuccess>
    void await(const std::shared_ptr<Inner>& inner, OnSuccess onSuccess, FailureHandler onFailure = {}) {
        runInner(
            inner,
            [onSuccess = std::move(onSuccess)](const void* result) {
                detail::callWith<typename Inner::Result>(onSuccess, result);
            },
            std::move(onFailure));
    }

    /// Starts `inner` and passes its success on, and its failure too unless `onFailure` takes that.
    void forward(const TaskPtr<T>& inner, FailureHandler onFailure = {}) { runInner(inner, {}, std::move(onFailure)); }

private:
    void observeSuccess(const std::shared_ptr<detail::Observer>& observer) final {
        const std::weak_ptr<detail::Observer> receiver = observer;
        if constexpr (std::is_void_v<T>)
            success.add(receiver, [to = observer.get()] { to->onSuccess(nullptr); });
        else
            success.add(receiver, [to = observer.get()](Task&, const T& result) { to->onSuccess(&result); });
    }

    core::detail::ListenerList& successListeners() final { return success; }
};

extern template class Task<void>;
extern template class Task<std::string>;

/// A task that can be told to start nothing further. What is running already is not stopped.
template <class T = void>
class CancellableTask : public Task<T> {
public:
    /// Raised inside `cancel`.
    core::Event<Task<T>&> cancelled;

    virtual void cancel() = 0;
};

/// Adds or removes a success and a failure listener of one receiver together.
struct TaskUtils {
    template <class T, class Receiver, class OnSuccess, class OnFailure>
    static void addListeners(Task<T>& task, Receiver* receiver, OnSuccess successHandler, OnFailure failureHandler) {
        task.success.add(receiver, std::move(successHandler));
        task.failure.add(receiver, std::move(failureHandler));
    }

    template <class T, class OnSuccess, class OnFailure>
    static void removeListeners(Task<T>& task, const void* receiver, OnSuccess successHandler,
                                OnFailure failureHandler) {
        task.success.remove(receiver, std::move(successHandler));
        task.failure.remove(receiver, std::move(failureHandler));
    }
};

using TypedTaskUtils = TaskUtils;
using UntypedTaskUtils = TaskUtils;

namespace detail {

AnyTaskPtr own(AnyTask* task);

/// The name that logs give a class of this library. One template serves a task with a result and one without, but
/// logging rules tell the two families apart by name: "halcyra.async.SyncTask<void>" is known as
/// "halcyra.async.untyped.SyncTask", and "halcyra.async.SyncTask<int>" as "halcyra.async.typed.SyncTask<int>".
std::string familyName(std::string dottedName);

/// make_shared, without the cost of compiling a control block for each class.
template <class Concrete, class... Args>
TaskPtr<typename Concrete::Result> make(Args&&... arguments) {
    auto* task = new Concrete(std::forward<Args>(arguments)...);
    return TaskPtr<typename Concrete::Result>(own(task), task);
}

}  // namespace detail

}  // namespace halcyra::async
