/*
 * Owns the task library's worker threads and the waits under way, both under one mutex.
 * `endWithEngine` registers EngineTie once per engine, and through it finished workers are joined
 * while the engine runs and everything left is drained at shutdown. Waits and workers are taken
 * out under the lock but destroyed outside it, so that a destructor may call back in without
 * deadlock.
 */
#include "async/pending_work.h"

#include <atomic>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/console.h"

namespace halcyra::async {

struct PendingWork::Worker {
    explicit Worker(std::function<void()> work)
        : job(std::move(work)), thread([this] {
              engine::console::guarded(job);
              finished = true;
          }) {}

    std::function<void()> job;
    // Initialised before `thread`, which may set it as soon as it starts.
    std::atomic<bool> finished = false;
    std::jthread thread;  // Last, so that it is joined before the job goes.
};

class PendingWork::EngineTie final : public engine::System {
public:
    /// Destroying the scene may have started further tasks.
    ~EngineTie() override {
        _work.finish();
        _work._tiedToEngine = false;
        const std::lock_guard lock(_work._mutex);
        // Reopened only after the draining, so that jobs are taken again under a later engine.
        _work._closed = false;
    }

    void onInput() override { _work.joinFinishedWorkers(); }
    void onShutdown() override { _work.finish(); }

private:
    PendingWork& _work = instance();
};

PendingWork::PendingWork() = default;

PendingWork::~PendingWork() {
    finish();
}

PendingWork& PendingWork::instance() {
    static PendingWork work;
    return work;
}

void PendingWork::endWithEngine() {
    if (engine::Engine::isMainThread() && !std::exchange(_tiedToEngine, true))
        engine::Engine::current().system<EngineTie>();
}

void PendingWork::hold(std::shared_ptr<const void> wait) {
    endWithEngine();
    const void* key = wait.get();
    const std::lock_guard lock(_mutex);
    _waits.emplace(key, std::move(wait));
}

bool PendingWork::release(const void* wait) {
    decltype(_waits)::node_type released;  // Destroyed outside the lock.
    const std::lock_guard lock(_mutex);
    released = _waits.extract(wait);
    return !released.empty();
}

void PendingWork::runOnNewThread(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    if (!_closed) _workers.emplace_back(std::move(job));
}

void PendingWork::joinFinishedWorkers() {
    std::list<Worker> finished;  // Joined outside the lock.
    const std::lock_guard lock(_mutex);
    // `next` moves on before the splice, because the spliced node and its iterator then belong to
    // `finished`.
    for (auto next = _workers.begin(); next != _workers.end();)
        if (const auto worker = next++; worker->finished) finished.splice(finished.end(), _workers, worker);
}

void PendingWork::finish() {
    std::unique_lock lock(_mutex);
    _closed = true;
    // One pass may not be enough: a job that is being joined can still call `hold`, which leaves
    // one entry in the emptied `_waits`, and a second pass drops it. New jobs are already refused.
    while (!_workers.empty() || !_waits.empty()) {
        auto waits = std::exchange(_waits, {});
        auto workers = std::exchange(_workers, {});
        lock.unlock();
        // The waits go first: a worker that finishes from here on is heard by no chain.
        waits.clear();
        workers.clear();
        lock.lock();
    }
}

}  // namespace halcyra::async
