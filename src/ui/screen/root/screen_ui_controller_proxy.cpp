/*
 * Picks the phone or the large layout on first request and keeps that choice. Setup then injects
 * the chosen layout and logs which kind is in use.
 */
#include "ui/screen/root/screen_ui_controller_proxy.h"

#include "infrastructure/container/tarvo_context.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/common/mobile_detector.h"

namespace kav::ui::screen {

using view::MobileDetector;

void ScreenUIControllerProxy::describe(tarvo::Description<ScreenUIControllerProxy>& type) {
    type.injectionMethod(&ScreenUIControllerProxy::setup, "context", "analyticsService");
}

void ScreenUIControllerProxy::setup(tarvo::TarvoContext& context,
                                    services::analytics::AnalyticsService& analyticsService) {
    // Only the chosen layout is injected, so the other one must stay inactive.
    context.InjectDependencies(activeScreenUIController());
    kav::utils::AnalyticsServiceHelper::logEvent(analyticsService, "use_mobile_ui",
                                                 MobileDetector::isMobile() ? "True" : "False");
}

ScreenUIController& ScreenUIControllerProxy::activeScreenUIController() {
    // Whoever asks first makes the choice, so this also works before setup. Later calls return the
    // same layout and leave the objects alone.
    if (!_activeScreenUIController) {
        const bool mobile = MobileDetector::isMobile();
        _activeScreenUIController = mobile ? _mobile : _largeScreen;
        (mobile ? _largeScreen : _mobile)->object().setActive(false);
        _activeScreenUIController->object().setActive(true);
    }
    return *_activeScreenUIController;
}

}  // namespace kav::ui::screen
