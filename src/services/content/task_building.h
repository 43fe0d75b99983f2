#pragma once

#include "async/run_on_ui_thread.h"
#include "async/tasks.h"
#include "infrastructure/tasks/routine_executor.h"
#include "services/content/content_tasks.h"

/// The small tasks of which the content's chains are made.
namespace kav::services {

using halcyra::async::Tasks;

/// What a continuation captures in place of `this`: should the service have gone, its task fails.
template <class T>
core::Handle<T> handleOf(T* service) {
    return service;
}

TaskPtr<> succeeded();

template <class T>
TaskPtr<T> succeededWith(T value) {
    return halcyra::async::detail::make<halcyra::async::ValueTask<T>>(std::move(value));
}

template <class T>
TaskPtr<T> failedWith(const std::exception_ptr& exception) {
    return Tasks::create([exception]() -> T { std::rethrow_exception(exception); });
}

/// The task that `factory` makes now; what it throws instead is the failure of the task returned.
template <class Factory>
auto madeNow(Factory factory) -> decltype(factory()) {
    try {
        return factory();
    } catch (...) {
        return failedWith<typename decltype(factory())::element_type::Result>(std::current_exception());
    }
}

/// The task that `factory` makes at the start; what it throws instead is the failure.
template <class Factory>
auto madeAtStart(Factory factory) {
    return Tasks::continueWithTask(succeeded(), std::move(factory));
}

/// The result of `work`, made on a thread of its own and given back on the main thread at the end of a frame. `work`
/// touches nothing that the main thread uses meanwhile.
template <class Work>
auto madeAway(Work work, engine::Component& host) {
    using Result = decltype(work());
    return halcyra::async::detail::make<halcyra::async::RunOnUIThreadTask<Result>>(
        halcyra::async::detail::make<halcyra::async::ThreadedTask<Result>>(std::move(work)), host);
}

/// After `task`, what `work` makes of its value, as `madeAway` makes it, on the executor's component.
template <class Previous, class Work>
auto continuedAway(std::shared_ptr<Previous> task, Work work, std::shared_ptr<utils::RoutineExecutor> executor) {
    using Value = typename Previous::Result;
    return Tasks::continueWithTask(std::move(task),
                                   [work = std::move(work), executor = std::move(executor)](const Value& value) {
                                       return madeAway([work, value] { return work(value); }, executor->asComponent());
                                   });
}

/// For a text that is always there.
TextTask asTextTask(TaskPtr<std::string> task);

/// Passes the text on unless `check` throws. An absent text fails.
TextTask checked(TextTask task, void (*check)(std::string_view text));

}  // namespace kav::services
