/*
 * Declares the component behind the demo mode. The detector and the two controllers come from the
 * scene through Values, while the services arrive through setup, which also subscribes to the
 * detector. One flag, which can be changed from outside, decides whether the sun takes part.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::view {

namespace orbitalPage::camera {
class InactivityCameraManager;
}
namespace orbitalPage::earth {
class SunController;
}
class InactivityDetector;

// The scene objects are dereferenced without a check, the detector as early as setup, so all three
// must be set.
struct DemoInactivityManagerValues {
    engine::Handle<InactivityDetector> _inactivityDetector;
    engine::Handle<orbitalPage::earth::SunController> _sunController;
    engine::Handle<orbitalPage::camera::InactivityCameraManager> _inactivityCameraManager;
};

/// Demo mode: when the visitor has gone, clears away what was left open and lets the globe turn until the next touch.
class DemoInactivityManager final : public engine::Component, private DemoInactivityManagerValues {
public:
    using Values = DemoInactivityManagerValues;
    explicit DemoInactivityManager(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<DemoInactivityManager>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               std::shared_ptr<services::virtualKeyboard::KeyboardService> keyboardService,
               std::shared_ptr<services::staticMarkers::StaticMarkersService> markersService);

    // Runs when inactivity starts, and is public so that it can also be called directly. It needs
    // the services from setup.
    void StartDemo() const;

    /// Whether the sun turns too during the demo.
    bool useSunRotation() const { return _useSunRotation; }
    // Only stores the choice. The sun controller learns of it at the next StartDemo, so a caller
    // who wants to see the effect at once must start the demo afterwards, as CheatCodeManager does
    // with its trigger.
    void setUseSunRotation(bool use) { _useSunRotation = use; }

private:
    void endDemo() const;
    void resetMarkers() const;

    // Null until setup has run.
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::panels::PanelsService> _panelsService;
    std::shared_ptr<services::virtualKeyboard::KeyboardService> _keyboardService;
    std::shared_ptr<services::staticMarkers::StaticMarkersService> _markersService;
    // Off at first, so a demo moves the camera alone until the flag is set.
    bool _useSunRotation = false;
};

}  // namespace kav::view
