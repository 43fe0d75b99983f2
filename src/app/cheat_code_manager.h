/*
 * Declares the component that turns typed service words into actions. Its scene objects come in
 * through the constructor as Values, its services later through setup, and from then on the
 * keyboard's text event drives it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::ui::screen::toolbar {
class ToolbarButton;
}

namespace kav::view {

class DemoInactivityManager;
class InactivityDetector;

// Handles to the scene objects that the actions work on. They are grouped in a struct so that they
// can be filled in by name and moved into the component as one.
struct CheatCodeManagerValues {
    std::vector<engine::Handle<ui::screen::toolbar::ToolbarButton>> _footprintToolbarButtons;
    engine::Handle<DemoInactivityManager> _demoInactivityManager;
    engine::Handle<InactivityDetector> _inactivityDetector;
};

/// Sets off a maintenance action when a text field holds exactly one of the deployment's service words, in any case.
/// An action that fails is logged.
class CheatCodeManager final : public engine::Component, private CheatCodeManagerValues {
public:
    using Values = CheatCodeManagerValues;
    explicit CheatCodeManager(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<CheatCodeManager>& type);
    // Must run before any text can arrive, since it both stores the services and subscribes to the
    // keyboard. The keyboard service is not kept.
    void setup(services::virtualKeyboard::KeyboardService& keyboardService,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               std::shared_ptr<services::logging::LoggingMailService> loggingMailService,
               std::shared_ptr<services::kavResourceAccessor::localCache::LocalCache> cache);

private:
    void keyboardService_onTextChanged(const std::string& text);
    void obey(const std::string& text) const;
    void toggleSunAndStartDemo() const;
    void toggleFootprintTools() const;

    // The three services are null until setup has run, and the actions use them without a check.
    std::shared_ptr<services::panels::PanelsService> _panelsService;
    std::shared_ptr<services::logging::LoggingMailService> _loggingMailService;
    std::shared_ptr<services::kavResourceAccessor::localCache::LocalCache> _cache;
    // Has no value until the first text arrives, so that even an empty first text differs from it.
    std::optional<std::string> _previousText;
};

}  // namespace kav::view
