#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/gl/gpu_name.h"
#include "engine/render/loader.h"

namespace engine {

/// Contexts that share the objects of the context current on the main thread, each current on a thread of its own with
/// a device whose programs are made for the main context. A software rasteriser compiles a shader for each state in
/// which it is first drawn and keeps the result in its disk cache, so a draw here first leaves the main thread only
/// the copy in the cache to load.
class LoaderContext final : public Loader {
public:
    /// Null where the current context cannot be shared.
    static std::unique_ptr<LoaderContext> share(std::shared_ptr<GpuName::Ledger> mainLedger, int threads);
    LoaderContext(const LoaderContext&) = delete;
    LoaderContext& operator=(const LoaderContext&) = delete;
    /// Waits for the jobs in hand, and runs the others without a device.
    ~LoaderContext() override;

    void post(Job job) override;
    /// Has the threads end once the jobs given them are done, and returns at once: they take some milliseconds to let
    /// their contexts go, which nobody need wait for.
    void stop();
    /// Whether every thread has ended since `stop`, so that it goes without waiting.
    bool stopped() const { return _running.load(std::memory_order_acquire) == 0; }

private:
    LoaderContext(void* display, void* config, std::shared_ptr<GpuName::Ledger> mainLedger);
    void run(void* context, const std::stop_token& stop);
    bool takeJob(Job& job, const std::stop_token& stop);

    void* _display;
    void* _config;
    std::shared_ptr<GpuName::Ledger> _mainLedger;
    std::mutex _mutex;
    std::condition_variable_any _jobsWaiting;
    std::deque<Job> _jobs;
    std::atomic<int> _running = 0;
    std::vector<std::jthread> _threads;
};

}  // namespace engine
