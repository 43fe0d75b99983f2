/*
 * Shares out indexes among threads through one atomic counter, so that a thread which finishes
 * early simply takes the next index.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count && !failed; index = next++) job(index);
        } catch (...) {
            // Only the first thread to fail writes `failure`, so it needs no lock.
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };

    std::vector<std::jthread> helpers;
    // The calling thread works too: four jobs on eight cores start three helpers. An unknown
    // number of cores is reported as 0 and starts none.
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        helpers.emplace_back(work);
    work();
    // Destroying the helpers joins them; `failure` may be read only after that.
    helpers.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
