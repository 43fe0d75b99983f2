/*
 * Holds the operator's values in an engine system and binds their JSON keys, nested groups
 * included. The first call of current() in an engine creates that system, whose constructor reads
 * the resource; later calls return the same values.
 */
#include "model/settings/deployment.h"

#include "engine/engine.h"
#include "engine/json/settings_resource.h"
#include "engine/platform/console.h"

namespace kav {

using engine::json::Keys;

namespace {

struct LoadedDeployment : engine::System {
    LoadedDeployment() {
        // A failure while reading does not leave the constructor, so callers of current() still
        // get an object, with defaults such as the delay of 120 seconds.
        engine::console::guarded([this] {
            // The resource is optional: when it is not found, the defaults stay and nothing is
            // reported.
            if (engine::resources().locate("deployment.json"))
                engine::json::overwriteFromResource("deployment.json", values);
        });
    }

    // Initialised before the constructor's body runs, so the resource overwrites defaults that are
    // already in place.
    Deployment values;
};

}  // namespace

const Deployment& Deployment::current() {
    return engine::Engine::current().system<LoadedDeployment>().values;
}

void Deployment::FootprintRepair::mapKeys(Keys& keys) {
    keys("footprintName", footprintName)("malformed", malformed)("corrected", corrected);
}

void Deployment::Analytics::mapKeys(Keys& keys) {
    keys("apiKey", apiKey);
}

void Deployment::ServiceWords::mapKeys(Keys& keys) {
    keys("demo", demo)("footprints", footprints)("mailLogs", mailLogs)("clearCache", clearCache)("quit", quit);
}

void Deployment::mapKeys(Keys& keys) {
    keys("mailToUrl", mailToUrl)("webSiteUrl", webSiteUrl)("assetServerUrl", assetServerUrl);
    keys("vicinitySatelliteName", vicinitySatelliteName)("hiddenOfficeName", hiddenOfficeName);
    keys("shiftedOfficeName", shiftedOfficeName)("leftLabelledTeleportNames", leftLabelledTeleportNames);
    keys("footprintRepairs", footprintRepairs);
    keys("serviceWords", serviceWords)("inactivityDelayInSeconds", inactivityDelayInSeconds);
    keys("stagingCredential", stagingCredential)("analytics", analytics);
}

}  // namespace kav
