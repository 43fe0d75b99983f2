/*
 * Counts steps instead of nesting them: a `take` from inside a step raises the count from 1 to 2
 * and returns, and the outer loop runs its step again.
 */
#include "async/sequential_task.h"

namespace halcyra::async::detail {

void Trampoline::take(const std::function<void()>& step) {
    if (_stepsAskedFor++ > 0) return;
    std::exception_ptr thrown;
    do {
        try {
            step();
        } catch (...) {
            // Later steps still run; only the first exception is kept and leaves after the loop.
            if (!thrown) thrown = std::current_exception();
        }
    } while (--_stepsAskedFor > 0);
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace halcyra::async::detail
