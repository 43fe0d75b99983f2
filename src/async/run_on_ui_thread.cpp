/*
 * Carries a task's outcome from whichever thread reports it to the main thread. The listeners
 * write it to a mutex-guarded Record, and a routine of the owner looks there at the end of each
 * frame until it is filled, then raises the failure or calls the success handler. Listeners and
 * routine share ownership of the Record, so it can outlive the HandOff.
 */
#include "async/run_on_ui_thread.h"

#include <mutex>

#include "engine/engine.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace halcyra::async::detail {

/// The previous task's outcome: written on the thread that reports, read on the main thread.
struct HandOff::Record {
    struct Outcome {
        // Tells the outcomes apart, which the pointers cannot do: `result` is null for a task
        // without a result, and a PriotizedTask fails with a null exception.
        bool failed;
        std::shared_ptr<const void> result;
        std::exception_ptr exception;
    };

    void write(Outcome reported) {
        const std::lock_guard lock(mutex);
        outcome = std::move(reported);
    }

    std::optional<Outcome> read() {
        const std::lock_guard lock(mutex);
        return outcome;
    }

    std::mutex mutex;
    std::optional<Outcome> outcome;
};

HandOff::HandOff(AnyTaskPtr previousTask, engine::Component& owner)
    : _previousTask(std::move(previousTask)), _owner(owner), _record(std::make_shared<Record>()) {}

void HandOff::run(const AnyTaskPtr& task, Keeper keep, SuccessHandler succeed) {
    if (!engine::Engine::isMainThread())
        throw core::InvalidOperationError("A hand-off to the main thread must be started there");
    if (!_owner || !_owner->object().activeInHierarchy()) {
        const std::string host = _owner ? _owner->ToString() : "null";
        const core::InvalidOperationError error("Cannot start routine on inactive sceneObject : " + host);
        return task->failure.raise(*task, std::make_exception_ptr(error));
    }

    core::required(_previousTask, "The task to hand over")
        .onNextReport(
            [record = _record, keep](const void* result) { record->write({.failed = false, .result = keep(result)}); },
            [record = _record](const std::exception_ptr& exception) {
                record->write({.failed = true, .exception = exception});
            });
    _owner->startRoutine(waitForTaskReturnAndDispatchSuccess(task, _record, std::move(succeed)));
    // Comes last because a task such as ValueTask reports inside `start`, when the listeners must
    // already be in place.
    _previousTask->start();
}

engine::Routine HandOff::waitForTaskReturnAndDispatchSuccess(AnyTaskPtr task, std::shared_ptr<Record> record,
                                                             SuccessHandler succeed) {
    // The routine's own copy, which keeps the result alive while `succeed` uses the bare pointer
    // to it.
    std::optional<Record::Outcome> outcome = record->read();
    for (; !outcome; outcome = record->read()) co_await engine::endOfFrame();

    if (outcome->failed)
        task->failure.raise(*task, outcome->exception);
    else
        succeed(outcome->result.get());
}

}  // namespace halcyra::async::detail
