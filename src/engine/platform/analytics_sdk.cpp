/*
 * Keeps a bounded list of events, which it accepts only once options are set.
 */
#include "engine/platform/analytics_sdk.h"

#include "core/errors.h"

namespace engine {

void AnalyticsSdk::logEvent(Event event) {
    if (!_options) throw core::InvalidOperationError("The analytics SDK has not been started");
    // At 1000 events the oldest makes room.
    if (_events.size() == EVENTS_KEPT) _events.erase(_events.begin());
    _events.push_back(std::move(event));
}

}  // namespace engine
