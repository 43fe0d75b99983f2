/*
 * Starts one task per element of a mapping and joins their reports. runMapping hands the mapping
 * to a shared MappingRun, which the elements' handlers keep alive after the loop has ended.
 * Results are stored by index, and the last one to arrive makes the whole mapping succeed.
 */
#include "async/synchronization_task.h"

#include <atomic>

#include "core/errors.h"
#include "engine/platform/console.h"

namespace halcyra::async::detail {

namespace {

class MappingRun : public std::enable_shared_from_this<MappingRun> {
public:
    MappingRun(AnyTaskPtr owner, Mapping mapping)
        : _owner(std::move(owner)), _mapping(std::move(mapping)), _reported(_mapping.count), _left(_mapping.count) {}

    void startElement(size_t i) {
        try {
            const AnyTaskPtr task = _mapping.makeTask(i);
            core::required(task, "The element's task")
                .onNextReport([self = shared_from_this(), i](const void* result) { self->succeed(i, result); },
                              [self = shared_from_this(), i](const auto& exception) { self->fail(i, exception); });
            task->start();
        } catch (...) {
            // After the element's report it is a listener that has thrown, not the element.
            if (_reported[i]) throw;
            fail(i, std::current_exception());
        }
    }

private:
    void succeed(size_t i, const void* result) {
        if (_reported[i].exchange(true)) return;
        _mapping.store(i, result);
        // Counts down after storing, so whoever reaches 0 finds all results in place. A failed
        // element does not count: with 3 elements and one failure, _left stops at 1 and the owner
        // does not succeed.
        if (--_left == 0) _mapping.succeed();
    }

    void fail(size_t i, const std::exception_ptr& exception) {
        if (!_reported[i].exchange(true)) _owner->failure.raise(*_owner, exception);
    }

    // Keeps alive the task that the mapping's callbacks point into.
    AnyTaskPtr _owner;
    Mapping _mapping;
    std::vector<std::atomic<bool>> _reported;
    std::atomic<size_t> _left;
};

}  // namespace

void runMapping(const AnyTaskPtr& owner, Mapping mapping) {
    const size_t count = mapping.count;
    // Without elements no report would ever count down to 0.
    if (count == 0) return mapping.succeed();
    const auto run = std::make_shared<MappingRun>(owner, std::move(mapping));
    for (size_t i = 0; i < count; ++i) engine::console::guarded([&] { run->startElement(i); });
}

}  // namespace halcyra::async::detail
