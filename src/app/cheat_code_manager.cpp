/*
 * Listens to the text typed on the keyboard service and carries out a maintenance action when it
 * matches a service word of the current deployment. A changed text goes from the keyboard handler
 * to obey, which picks one action at most. The handler also catches whatever an action throws, so
 * that a failure ends in the log and not in the keyboard service.
 */
#include "app/cheat_code_manager.h"

#include "app/demo_inactivity_manager.h"
#include "app/inactivity_detector.h"
#include "core/text.h"
#include "engine/engine.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/logging/logging_mail_service.h"
#include "model/settings/deployment.h"
#include "services/content/local_cache.h"
#include "ui/components/keyboard/keyboard_service.h"
#include "ui/screen/toolbar/toolbar_button.h"

namespace kav::view {

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<CheatCodeManager>();

}  // namespace

void CheatCodeManager::describe(tarvo::Description<CheatCodeManager>& type) {
    // The names stand in the same order as the parameters of setup.
    type.injectionMethod(&CheatCodeManager::setup, "keyboardService", "panelsService", "loggingMailService", "cache");
}

void CheatCodeManager::setup(services::virtualKeyboard::KeyboardService& keyboardService,
                             std::shared_ptr<services::panels::PanelsService> panelsService,
                             std::shared_ptr<services::logging::LoggingMailService> loggingMailService,
                             std::shared_ptr<services::kavResourceAccessor::localCache::LocalCache> cache) {
    keyboardService.textChanged.add(this, &CheatCodeManager::keyboardService_onTextChanged);
    _panelsService = std::move(panelsService);
    _loggingMailService = std::move(loggingMailService);
    _cache = std::move(cache);
}

void CheatCodeManager::keyboardService_onTextChanged(const std::string& text) {
    // The comparison is exact, although the words are matched in any case: going from "Abc" to
    // "abc" counts as a change and can act again.
    if (text == _previousText) return;
    // Stored before the action runs, so an action that throws is not tried again when the same
    // text is reported once more.
    _previousText = text;
    try {
        obey(text);
    } catch (...) {
        logger.Error(std::current_exception(), "The service action has failed");
    }
}

void CheatCodeManager::obey(const std::string& text) const {
    // An empty word would act whenever a field is cleared.
    if (text.empty()) return;
    // A word that the deployment leaves unset matches nothing.
    const auto is = [&](const model::OptionalText& word) { return word && core::equalsIgnoringCase(text, *word); };
    const Deployment::ServiceWords& words = Deployment::current().serviceWords;

    // The first match wins, so if two actions shared a word, the upper one would run.
    if (is(words.demo))
        toggleSunAndStartDemo();
    else if (is(words.footprints))
        toggleFootprintTools();
    else if (is(words.mailLogs))
        _loggingMailService->sendLogsByMail();
    else if (is(words.clearCache))
        _cache->Clear();
    else if (is(words.quit))
        engine::Engine::current().quit();
}

void CheatCodeManager::toggleSunAndStartDemo() const {
    // The flag is flipped before the trigger, because StartDemo reads it when it runs.
    _demoInactivityManager->setUseSunRotation(!_demoInactivityManager->useSunRotation());
    _inactivityDetector->trigger();
}

void CheatCodeManager::toggleFootprintTools() const {
    // Each button is flipped from its own state: one shown and one hidden become one hidden and
    // one shown. The panel is opened either way.
    for (const auto& button : _footprintToolbarButtons) button->object().setActive(!button->object().activeSelf());
    _panelsService->openPanel(services::panels::PanelId::FOOTPRINTS);
}

}  // namespace kav::view
