#pragma once

#include "services/fwd.h"
#include "ui/screen/root/screen_ui_controller.h"

namespace tarvo {
class TarvoContext;
}

namespace kav::ui::screen {

struct ScreenUIControllerProxyValues {
    engine::Handle<ScreenUIController> _largeScreen;
    engine::Handle<ScreenUIController> _mobile;
};

/// Chooses one of the two layouts by the class of the device, once, and switches the other off for the whole run.
class ScreenUIControllerProxy final : public engine::Component, private ScreenUIControllerProxyValues {
public:
    using Values = ScreenUIControllerProxyValues;
    explicit ScreenUIControllerProxy(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<ScreenUIControllerProxy>& type);
    void setup(tarvo::TarvoContext& context, services::analytics::AnalyticsService& analyticsService);

    ScreenUIController& activeScreenUIController();
    services::earthIconManager::EarthIconAttachedPanelsService& earthIconAttachedPanelsService() {
        return activeScreenUIController().earthIconAttachedPanelsService();
    }
    VirtualKeyboard& virtualKeyboardPanel() { return activeScreenUIController().virtualKeyboardPanel(); }

private:
    void onCreated() override { activeScreenUIController(); }

    engine::Handle<ScreenUIController> _activeScreenUIController;
};

}  // namespace kav::ui::screen
