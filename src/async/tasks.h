#pragma once

#include "async/elementary_tasks.h"
#include "async/links.h"
#include "async/synchronization_task.h"

namespace halcyra::async {

namespace detail {

template <class Pointer>
concept PointsToTask = std::is_convertible_v<Pointer, AnyTaskPtr> && !std::is_null_pointer_v<Pointer>;

/// The result of the task that `Function` makes from a T.
template <class T, class Function>
using ResultOfMadeTask = typename ResultOfCall<T, Function>::element_type::Result;

/// `function` as a continuation that is given the previous result, whether it wants it or not.
template <class T, class Function>
auto takingResult(Function function) {
    if constexpr (std::is_void_v<T> || Takes<Function, T>)
        return function;
    else
        return [function = std::move(function)](const T&) mutable { return function(); };
}

}  // namespace detail

/// Builds tasks and chains of them; nothing starts. Each returns a TaskPtr whose type follows from the function.
///
///     TaskPtr<Fleet> fleet = Tasks::continueWith(client.downloadText(url), [](const std::string& json) { ... });
///
/// A continuation takes the previous result by const reference, or nothing. It runs on the thread on which the
/// previous task reported: see RunOnUIThreadHelper for the way back to the main thread.
struct Tasks {
    /// A SyncTask of `function`; a FactoryTask when it returns a task.
    template <class Function>
    static auto create(Function function) {
        using Value = detail::ResultOfCall<void, Function>;
        if constexpr (detail::PointsToTask<Value>)
            return detail::make<FactoryTask<typename Value::element_type::Result>>(std::move(function));
        else
            return detail::make<SyncTask<Value>>(std::move(function));
    }

    /// After `prevTask`, succeeds with what `function` returns.
    template <class Previous, class Function>
    static auto continueWith(std::shared_ptr<Previous> prevTask, Function function) {
        using T = typename Previous::Result;
        using U = detail::ResultOfCall<T, Function>;
        static_assert(!detail::PointsToTask<U>, "A continuation that returns a task goes to continueWithTask");
        return detail::make<links::ValueLinkFor<T, U>>(std::move(prevTask),
                                                       detail::takingResult<T>(std::move(function)));
    }

    /// `continueWith` for an action that captures a component: it is skipped once `owner` has gone.
    template <class Previous, class Action>
    static TaskPtr<> continueFor(const core::Tracked& owner, std::shared_ptr<Previous> prevTask, Action action) {
        using T = typename Previous::Result;
        return detail::make<links::ValueLinkFor<T, void>>(
            std::move(prevTask),
            [life = owner.life(), action = detail::takingResult<T>(std::move(action))](const auto&... result) mutable {
                if (!life.expired()) action(result...);
            });
    }

    /// After `prevTask`, runs the task that `factory` returns.
    template <class Previous, class Factory>
    static auto continueWithTask(std::shared_ptr<Previous> prevTask, Factory factory) {
        using T = typename Previous::Result;
        return detail::make<links::TaskLinkFor<T, detail::ResultOfMadeTask<T, Factory>>>(
            std::move(prevTask), detail::takingResult<T>(std::move(factory)));
    }

    template <class Previous>
    static TaskPtr<> toUntype(std::shared_ptr<Previous> prevTask) {
        return continueWith(std::move(prevTask), [] {});
    }

    /// Runs the task that `function` makes of each element, all at once, and gives a vector of their results.
    template <class T, class Function>
    static auto map(std::vector<T> input, Function function) {
        using U = detail::ResultOfMadeTask<T, Function>;
        return detail::make<SynchronizationTask<T, U>>(std::move(input), std::move(function));
    }

    /// `map` over the vector that `prevTask` gives.
    template <class Previous, class Function>
    static auto continueWithMap(std::shared_ptr<Previous> prevTask, Function function) {
        return continueWithTask(
            std::move(prevTask),
            [function = std::move(function)](const typename Previous::Result& input) { return map(input, function); });
    }
};

}  // namespace halcyra::async
