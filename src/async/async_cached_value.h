#pragma once

#include "async/life_cycle_task.h"

namespace halcyra::async {

/// Fetches a value once, shares that fetch among callers, and afterwards answers inside `start`. A failed fetch stores
/// nothing. Main thread only.
template <class T>
class AsyncCachedValue : public core::Tracked {
public:
    explicit AsyncCachedValue(std::function<TaskPtr<T>()> valueGetterTaskProvider)
        : _valueGetterTaskProvider(std::move(valueGetterTaskProvider)) {}

    /// A LifeCycleTask: it cannot be started after it has reported.
    TaskPtr<T> getValueAsync() {
        if (!_value && _pendingTask) return _pendingTask;
        TaskPtr<T> task = detail::make<LifeCycleTask<T>>(detail::make<GetAsyncCachedValueTask>(*this));
        if (!_value) {
            TaskUtils::addListeners(*task, this, &AsyncCachedValue::task_onSuccess, &AsyncCachedValue::task_onFailure);
            _pendingTask = task;
        }
        return task;
    }

    /// The next request fetches again. A pending fetch is left alone.
    void invalidate() { _value.reset(); }

private:
    /// Decides between the stored value and a fetch when it is started, not when it is made.
    class GetAsyncCachedValueTask final : public Task<T> {
    public:
        explicit GetAsyncCachedValueTask(AsyncCachedValue& asyncCachedValue) : _asyncCachedValue(asyncCachedValue) {}

    private:
        void run() override {
            // A copy, since a listener may invalidate the value.
            if (const std::optional<T> value = _asyncCachedValue->_value) return this->succeed(*value);
            // Through a link, so that a provider that throws fails this fetch instead of leaving it pending for good.
            this->forward(
                Tasks::continueWithTask(detail::make<DummyTask>(), _asyncCachedValue->_valueGetterTaskProvider));
        }

        core::Handle<AsyncCachedValue> _asyncCachedValue;
    };

    void task_onSuccess(Task<T>&, const T& result) {
        _value = result;
        _pendingTask.reset();
    }

    void task_onFailure() { _pendingTask.reset(); }

    std::function<TaskPtr<T>()> _valueGetterTaskProvider;
    TaskPtr<T> _pendingTask;
    std::optional<T> _value;
};

}  // namespace halcyra::async
