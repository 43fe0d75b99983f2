/*
 * Instantiates the links between tasks without results, which the header declares extern, and
 * notes failed actions on the console.
 */
#include "async/links.h"

#include "core/errors.h"
#include "engine/platform/console.h"

namespace halcyra::async::links {

template class ValueLink<void, void>;
template class TaskLink<void, void>;

void noteActionError(const AnyTask& link, const std::exception_ptr& exception) {
    if (link.failure.hasListeners()) engine::console::log("Error in task: " + core::messageOf(exception));
}

}  // namespace halcyra::async::links
