/*
 * Brings the application up in stages: settings load on creation, device setup runs in the first
 * frame, and a routine does the rest after half a second. That routine loads the logging
 * configuration, checks the stored data and builds the container, which injectScene then passes to
 * the scene's components. The container is filled before injectScene runs, because the components
 * get their services from it.
 */
#include "app/main_component.h"

#include "app/cheat_code_manager.h"
#include "app/composition.h"
#include "app/demo_inactivity_manager.h"
#include "app/device_configuration.h"
#include "app/start_up_manager.h"
#include "app/upgrades_manager.h"
#include "engine/net/network.h"
#include "engine/platform/console.h"
#include "engine/scene/routine.h"
#include "engine/touch/input.h"
#include "infrastructure/container/tarvo_context.h"
#include "infrastructure/logging/logger_configuration.h"
#include "model/settings/application_settings.h"
#include "ui/screen/ui_manager.h"
#include "view/globe/orbital_page.h"

namespace kav::view {

namespace {

// The globe works without a data folder that can be written, and the check is made again at the next launch.
void checkUpgradesIfPossible() {
    try {
        UpgradesManager::checkUpgrades();
    } catch (const std::exception& error) {
        engine::console::warning(std::string("The data folder cannot be prepared : ") + error.what());
    }
}

}  // namespace

Main::Main(Values values) : Values(std::move(values)) {}

// Defined here because the header only forward-declares TarvoContext, and destroying the
// unique_ptr needs the complete type.
Main::~Main() = default;

void Main::Quit() {
    engine::Engine::current().quit();
}

void Main::onCreated() {
    ApplicationSettings::instance().load("applicationSettings");
}

void Main::onFirstFrame() {
    engine::console::log("Start Main");
    _configurator->setup();
    if (engine::platform().id == engine::PlatformId::WindowsPlayer || engine::platform().isEditor())
        engine::Network::current().serverCertificateValidation.emplace_back(ServerCertificateValidator::Validate);
    // The routine suspends at its first wait, so `context` is still null when this method returns.
    startRoutine(createAppliAfterDelay());
}

engine::Routine Main::createAppliAfterDelay() {
    co_await engine::seconds(0.5f);

    halcyra::logging::LoggerConfiguration::Load(_loggerConfiguration);
    // Has to precede registerServices, because the check may delete folders in which a service
    // could already have files open.
    checkUpgradesIfPossible();
    engine::input().setSimulateMouseWithTouches(true);
    context = std::make_unique<tarvo::TarvoContext>("root");
    registerServices(*context, *this, *this);
    injectScene();
}

void Main::injectScene() const {
    _orbitalPage->setup(*context);
    context->InjectDependencies(_uiManager);
    // Only now, since it counts the tasks that those two have queued.
    context->InjectDependencies(_startUpManager);
    context->InjectDependencies(_demoInactivityManager);
    context->InjectDependencies(_cheatCodeManager);
    _configurator->setIOCContext(*context);
}

tarvo::Object Main::resolveDependency(const tarvo::Type& type) {
    // Reads `context` on each request, so a call made before createAppliAfterDelay has built the
    // container ends in an error.
    return core::required(context, "The root container").Resolve(type);
}

}  // namespace kav::view
