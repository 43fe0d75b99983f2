/*
 * Keeps one settings object in each engine and lets a JSON resource overwrite the members whose
 * keys it holds.
 */
#include "model/settings/application_settings.h"

#include "engine/engine.h"
#include "engine/json/settings_resource.h"

namespace kav {

namespace {

// As an engine system the settings belong to the current engine, so instance() follows that engine
// and not a global object.
struct SettingsHolder : engine::System {
    ApplicationSettings settings;
};

}  // namespace

ApplicationSettings& ApplicationSettings::instance() {
    return engine::Engine::current().system<SettingsHolder>().settings;
}

void ApplicationSettings::load(std::string_view settingsFileName) {
    engine::json::overwriteFromResource(settingsFileName, *this);
}

void ApplicationSettings::mapKeys(engine::json::Keys& keys) {
    keys("showQuitButton", showQuitButton);
}

}  // namespace kav
