#pragma once

#include "async/tasks.h"
#include "engine/scene/component.h"

namespace halcyra::async {

namespace detail {

/// The part of RunOnUIThreadTask that does not depend on the result.
class HandOff {
public:
    /// Copies a result, so that it outlasts the report.
    using Keeper = std::shared_ptr<const void> (*)(const void* result);

    HandOff(AnyTaskPtr previousTask, engine::Component& owner);

    void run(const AnyTaskPtr& task, Keeper keep, SuccessHandler succeed);

private:
    struct Record;

    static engine::Routine waitForTaskReturnAndDispatchSuccess(AnyTaskPtr task, std::shared_ptr<Record> record,
                                                               SuccessHandler succeed);

    AnyTaskPtr _previousTask;
    engine::Handle<engine::Component> _owner;
    std::shared_ptr<Record> _record;
};

}  // namespace detail

/// Runs a previous task and raises its outcome again on the main thread, at the end of a frame, from a routine of
/// `owner`. It is started on the main thread and is good for one run. It fails inside `start` when the owner's object
/// is inactive, and never reports when that is deactivated or the owner destroyed while it waits.
template <class T = void>
class RunOnUIThreadTask final : public Task<T> {
public:
    RunOnUIThreadTask(TaskPtr<T> previousTask, engine::Component& owner) : _handOff(std::move(previousTask), owner) {}

private:
    static std::shared_ptr<const void> keep([[maybe_unused]] const void* result) {
        if constexpr (std::is_void_v<T>)
            return nullptr;
        else
            return std::make_shared<T>(*static_cast<const T*>(result));
    }

    void run() override {
        _handOff.run(this->shared_from_this(), &keep, [this](const void* result) { this->succeedWith(result); });
    }

    detail::HandOff _handOff;
};

/// Chains a continuation behind a RunOnUIThreadTask; nothing starts. The continuation runs on the main thread and
/// never after `host` has gone, so it may capture it.
struct RunOnUIThreadHelper {
    template <class Previous, class Function>
    static auto continueOnUIThreadWith(std::shared_ptr<Previous> previousTask, engine::Component& host,
                                       Function nextAction) {
        return Tasks::continueWith(
            detail::make<RunOnUIThreadTask<typename Previous::Result>>(std::move(previousTask), host),
            std::move(nextAction));
    }

    template <class Previous>
    static auto continueOnUIThread(std::shared_ptr<Previous> previousTask, engine::Component& host) {
        return continueOnUIThreadWith(std::move(previousTask), host,
                                      [](const typename Previous::Result& result) { return result; });
    }

    /// Runs `action` at the end of the frame in which the task is started.
    template <class Function>
    static auto runOnUIThread(Function action, engine::Component& host) {
        return continueOnUIThreadWith(detail::make<DummyTask>(), host, std::move(action));
    }
};

}  // namespace halcyra::async
