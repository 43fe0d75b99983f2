/*
 * Runs transfers side by side on one thread with libcurl's multi interface. `Network::send` wraps
 * a request in a `Transfer` and queues it with the `Worker`, whose thread takes the queue over,
 * drives the transfers and calls each completion. The mutex guards only `_arrived`; `_running`
 * belongs to the thread until it has been joined. The worker is made by the first request and
 * destroyed at shutdown.
 */
#include "engine/net/network.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>
#include <unordered_map>

#include "core/errors.h"
#include "engine/net/transfer.h"
#include "engine/platform/console.h"

namespace engine {

class Network::Worker {
public:
    struct Job {
        std::unique_ptr<Transfer> transfer;
        Completion completion;
    };

    Worker() {
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
        _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Worker() {
        // The order matters: the wakeup ends a poll that could last a minute, and only after the
        // join may this thread touch `_running`. The handles leave the multi handle before their
        // transfers are destroyed.
        _thread.request_stop();
        curl_multi_wakeup(_multi.get());
        _thread.join();
        for (const auto& running : _running) curl_multi_remove_handle(_multi.get(), running.first);
    }

    void add(Job job) {
        const std::lock_guard lock(_mutex);
        // Counted before the thread can see the job, so that the count never drops below zero.
        ++_unfinished;
        _arrived.push_back(std::move(job));
        // A wakeup that comes while the thread is not polling ends its next poll at once, so a job
        // cannot be overlooked.
        curl_multi_wakeup(_multi.get());
    }

    bool isBusy() const { return _unfinished > 0; }

private:
    static constexpr long CONNECTIONS_PER_HOST = 6;
    // A transfer notices that it has stalled only when it is given a turn.
    static constexpr int BUSY_POLL_MILLISECONDS = 100;
    static constexpr int IDLE_POLL_MILLISECONDS = 60'000;

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (Job& job : takeArrived()) begin(std::move(job));
            int unfinished = 0;
            curl_multi_perform(_multi.get(), &unfinished);
            completeFinished();
            const int wait = _running.empty() ? IDLE_POLL_MILLISECONDS : BUSY_POLL_MILLISECONDS;
            curl_multi_poll(_multi.get(), nullptr, 0, wait, nullptr);
        }
    }

    std::vector<Job> takeArrived() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_arrived, {});
    }

    // A request that cannot even start, for a missing file perhaps, completes here with the error
    // and never enters `_running`.
    void begin(Job job) {
        try {
            CURL* handle = job.transfer->prepare();
            if (const CURLMcode code = curl_multi_add_handle(_multi.get(), handle))
                throw core::IoError(curl_multi_strerror(code));
            _running.emplace(handle, std::move(job));
        } catch (const std::exception& error) {
            console::guarded([&] { job.completion({.error = error.what()}); });
            --_unfinished;
        }
    }

    void completeFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // Copied first, because libcurl's message is no longer valid once the handle has been
            // removed.
            const CURLcode result = message->data.result;
            const auto finished = _running.extract(message->easy_handle);
            curl_multi_remove_handle(_multi.get(), finished.key());
            console::guarded([&] { finished.mapped().completion(finished.mapped().transfer->finish(result)); });
            // Counted down after the completion has run, so `isBusy` stays true until the caller
            // has its response.
            --_unfinished;
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unordered_map<CURL*, Job> _running;
    std::mutex _mutex;
    std::vector<Job> _arrived;
    std::atomic<int> _unfinished = 0;
    std::jthread _thread;
};

Network::Network() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

Network::~Network() = default;

Network& Network::current() {
    if (!Engine::isMainThread()) throw core::InvalidOperationError("Web requests are sent from the main thread");
    return Engine::current().system<Network>();
}

void Network::send(Request request, std::vector<CertificateValidator> validators, Completion completion) {
    // After shutdown a request is dropped and its completion is never called; a new worker would
    // outlive the shutdown.
    if (_shutDown) return;
    if (!_worker) _worker = std::make_unique<Worker>();
    _worker->add(
        {std::make_unique<Transfer>(std::move(request), settings, std::move(validators)), std::move(completion)});
}

bool Network::isBusy() const {
    return _worker && _worker->isBusy();
}

void Network::onShutdown() {
    _shutDown = true;
    _worker.reset();
}

}  // namespace engine
