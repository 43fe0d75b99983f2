/*
 * Declares the phone's form of the screen root. Its parts arrive as one struct of handles, which
 * the class inherits privately, so its methods use them as their own fields while callers get only
 * the public methods. The selection and panels services stay in the base, whose closeAll reaches
 * the sites through the getter overridden here.
 */
#pragma once

#include "services/fwd.h"
#include "services/panels/panels_service.h"
#include "ui/screen/root/screen_ui_controller.h"

namespace kav::view::orbitalPage::camera {
class MobileViewportController;
}

namespace kav::ui::screen {

namespace mobileLeftPanels {
class MobileLeftToolbar;
}
namespace searchPanel {
class EarthContextualLocationSearchManager;
}
namespace toolbar {
class MobileToolbarPanel;
class ToolbarController;
}  // namespace toolbar

struct MobileScreenUIControllerValues {
    engine::Handle<toolbar::ToolbarController> _toolbarController;  ///< That of the tools.
    engine::Handle<mobileLeftPanels::MobileLeftToolbar> _mobileLeftToolbar;
    engine::Handle<view::orbitalPage::camera::MobileViewportController> _viewportController;
    engine::Handle<toolbar::MobileToolbarPanel> _mobileToolbarPanel;
    engine::Handle<services::earthIconManager::DefaultEarthIconAttachedPanelsService> _earthIconAttachedPanelsService;
    engine::Handle<searchPanel::EarthContextualLocationSearchManager> _earthContextualLocationSearchManager;
    engine::Handle<VirtualKeyboard> _virtualKeyboard;
};

/// The root of the layout for phones. Opening a tool that `PANELS` says deselects the satellite drops it.
class MobileScreenUIController final : public ScreenUIController, private MobileScreenUIControllerValues {
public:
    using Values = MobileScreenUIControllerValues;
    // Moves the whole struct into the private base, so another part needs a field there and no new
    // parameter here.
    explicit MobileScreenUIController(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<MobileScreenUIController>& type);
    /// After the base's.
    void inject();

    // The base's closeAll dereferences this result on a tap or Escape, so it must be ready before
    // input arrives.
    services::earthIconManager::EarthIconAttachedPanelsService& earthIconAttachedPanelsService() const override;
    VirtualKeyboard& virtualKeyboardPanel() const override;

private:
    void onOpenPanelChanged(services::panels::PanelId previousPanel, services::panels::PanelId newPanel);
};

}  // namespace kav::ui::screen
