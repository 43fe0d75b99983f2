/*
 * Gives tasks their common lifetime and reporting rules. onNextReport turns the next report into
 * one handler call through a Watch, and runInner builds on it to chain one task to another. As no
 * outcome is kept, listeners must be in place before the start. familyName shapes the class names
 * used by ToString and the loggers.
 */
#include "async/task.h"

#include "async/pending_work.h"
#include "core/errors.h"
#include "core/type_name.h"

namespace halcyra::async {

template class Task<void>;
template class Task<std::string>;

/// The wait for one report. The pending work owns it and the task refers to it weakly, so it closes no cycle.
class AnyTask::Watch final : public detail::Observer {
public:
    Watch(AnyTaskPtr task, SuccessHandler successHandler, FailureHandler failureHandler) : _task(std::move(task)) {
        // Captures a bare this, since a shared pointer to itself would keep the watch alive for
        // good. The event locks its weak reference for the length of the call.
        onSuccess = [this, handler = std::move(successHandler)](const void* result) {
            if (end() && handler) handler(result);
        };
        onFailure = [this, handler = std::move(failureHandler)](const std::exception_ptr& exception) {
            if (end() && handler) handler(exception);
        };
    }

private:
    /// False when another report has come first.
    bool end() {
        // Leaves both lists, so a later start of the task does not reach these handlers.
        _task->successListeners().removeAll(this);
        _task->failure.removeAll(this);
        return PendingWork::instance().release(this);
    }

    AnyTaskPtr _task;
};

AnyTask::AnyTask() = default;
AnyTask::~AnyTask() = default;

void AnyTask::start() {
    // A listener may drop the last reference while the task is still reporting.
    const AnyTaskPtr self = shared_from_this();
    PendingWork::instance().endWithEngine();
    run();
}

void AnyTask::onNextReport(SuccessHandler onSuccess, FailureHandler onFailure) {
    const auto watch = std::make_shared<Watch>(shared_from_this(), std::move(onSuccess), std::move(onFailure));
    // Held before it observes: the task may report from another thread as soon as it has the
    // listener, and end() relies on what release() answers.
    PendingWork::instance().hold(watch);
    observe(*this, watch);
}

std::string AnyTask::ToString() const {
    return detail::familyName(core::typeName(typeid(*this)));
}

void AnyTask::fail(const std::exception_ptr& exception) {
    failure.raise(*this, exception);
}

void AnyTask::runInner(const AnyTaskPtr& inner, SuccessHandler onSuccess, FailureHandler onFailure) {
    AnyTask& task = core::required(inner, "The task to run");
    const AnyTaskPtr self = shared_from_this();
    // Listens before the start, as the inner task may report inside it. With an empty onSuccess
    // the result pointer is read as this task's own result type, so the two types must match.
    task.onNextReport([self, handler = std::move(onSuccess)](
                          const void* result) { handler ? handler(result) : self->succeedWith(result); },
                      [self, handler = std::move(onFailure)](const std::exception_ptr& exception) {
                          handler ? handler(exception) : self->fail(exception);
                      });
    task.start();
}

void AnyTask::observe(AnyTask& task, const std::shared_ptr<detail::Observer>& observer) {
    task.observeSuccess(observer);
    task.failure.add(std::weak_ptr(observer), [to = observer.get()](AnyTask&, const std::exception_ptr& exception) {
        to->onFailure(exception);
    });
}

AnyTaskPtr detail::own(AnyTask* task) {
    // Taking ownership as an AnyTask also sets up shared_from_this, which start needs.
    return AnyTaskPtr(task);
}

std::string detail::familyName(std::string dottedName) {
    constexpr std::string_view LIBRARY = "halcyra.async.";
    constexpr std::string_view NO_RESULT = "<void>";
    if (!dottedName.starts_with(LIBRARY)) return dottedName;
    const size_t classStart = LIBRARY.size();
    // In "halcyra.async.SyncTask<int>" classStart is 14 and classEnd 22; a name without "<" or "."
    // gives npos and counts as untyped.
    const size_t classEnd = dottedName.find_first_of("<.", classStart);
    const std::string_view className = std::string_view(dottedName).substr(classStart, classEnd - classStart);
    // The links have a namespace of their own, and the hand-off and the shared fetch serve both families.
    const bool inSubNamespace = classEnd != std::string::npos && dottedName[classEnd] == '.';
    if (inSubNamespace || className == "RunOnUIThreadTask" || className == "UniqueTaskGenerator") return dottedName;

    const bool typed = classEnd != std::string::npos && dottedName.compare(classEnd, NO_RESULT.size(), NO_RESULT) != 0;
    // Erases before the insertion, which would shift classEnd.
    if (!typed && classEnd != std::string::npos) dottedName.erase(classEnd, NO_RESULT.size());
    dottedName.insert(classStart, typed ? "typed." : "untyped.");
    return dottedName;
}

}  // namespace halcyra::async
