/*
 * Reads the system's clocks, one for measuring spans and one for the date.
 */
#include "engine/platform/clock.h"

#include <chrono>

namespace engine {

using namespace std::chrono;

double SystemClock::seconds() const {
    // steady_clock, because setting the calendar time does not move it.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::unixMilliseconds() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
