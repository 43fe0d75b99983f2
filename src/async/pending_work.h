#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace halcyra::async {

/// What the task library has under way: the waits for reports, and the worker threads. Safe from any thread.
/// When the engine shuts down, the threads are waited for and the waits that are left are dropped.
class PendingWork {
public:
    static PendingWork& instance();
    ~PendingWork();

    /// Ties the pending work to the running engine. Does nothing away from the engine's thread.
    void endWithEngine();

    void hold(std::shared_ptr<const void> wait);
    /// False when it was not held.
    bool release(const void* wait);

    /// Runs `job` on a new thread, and destroys it after that thread has ended. While the engine shuts down, no more
    /// jobs are taken.
    void runOnNewThread(std::function<void()> job);

private:
    class EngineTie;
    struct Worker;

    PendingWork();
    void joinFinishedWorkers();
    void finish();

    std::mutex _mutex;
    std::unordered_map<const void*, std::shared_ptr<const void>> _waits;
    std::list<Worker> _workers;
    bool _closed = false;
    bool _tiedToEngine = false;  ///< The engine's thread only.
};

}  // namespace halcyra::async
