#include "model/settings/application_settings.h"

#include "engine/engine.h"
#include "engine/json/mapping.h"
#include "engine/storage/resources.h"

namespace kav {

namespace {

struct SettingsHolder : engine::System {
    ApplicationSettings settings;
};

}  // namespace

ApplicationSettings& ApplicationSettings::instance() {
    return engine::Engine::current().system<SettingsHolder>().settings;
}

void ApplicationSettings::load(std::string_view settingsFileName) {
    engine::json::overwrite(engine::resources().read(settingsFileName), *this);
}

void ApplicationSettings::mapKeys(engine::json::Keys& keys) {
    keys("showQuitButton", showQuitButton);
}

}  // namespace kav
