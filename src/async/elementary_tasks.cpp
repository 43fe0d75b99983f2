/*
 * Passes the job to the single PendingWork, which owns the thread it runs on.
 */
#include "async/elementary_tasks.h"

#include "async/pending_work.h"

namespace halcyra::async {

void detail::runOnNewThread(std::function<void()> job) {
    PendingWork::instance().runOnNewThread(std::move(job));
}

}  // namespace halcyra::async
