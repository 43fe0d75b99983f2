/*
 * Runs the platform's URL opener inside a console guard, so that a failed opening stays away from
 * callers.
 */
#include "ui/components/common/external_communication_helper.h"

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/platform/url_opener.h"

namespace kav::utils {

void ExternalCommunicationHelper::openUrl(const std::string& url) {
    engine::console::guarded([&] { engine::platform().urlOpener->open(url); });
}

}  // namespace kav::utils
