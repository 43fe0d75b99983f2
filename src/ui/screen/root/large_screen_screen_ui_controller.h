/*
 * Declares the screen root for large layouts, built from a struct of handles that it inherits
 * privately. The base drives the closing of panels and calls back into the getters here, so this
 * class adds parts and no behaviour of its own.
 */
#pragma once

#include "services/fwd.h"
#include "ui/screen/root/screen_ui_controller.h"
#include "ui/screen/satellite/group/selected_satellite_meta_panel.h"
#include "ui/screen/sites/site_popup_proxies.h"

namespace kav::ui::screen {

namespace breadCrumbsPanel {
class BreadcrumbsPanel;
}
namespace searchPanel {
class EarthContextualLocationSearchManager;
}
namespace toolbar {
class ToolbarController;
}

// Filled before the controller is constructed, then moved into it as a whole.
struct LargeScreenScreenUIControllerValues {
    engine::Handle<toolbar::ToolbarController> _toolbarController;
    engine::Handle<satellitePanel::SelectedSatelliteGroupProxy> _selectedSatelliteGroup;
    engine::Handle<officePanel::OfficePanelProxy> _officePanel;
    engine::Handle<officePanel::TeleportPanelProxy> _teleportPanel;
    engine::Handle<breadCrumbsPanel::BreadcrumbsPanel> _breadcrumbsPanel;
    engine::Handle<searchPanel::EarthContextualLocationSearchManager> _earthContextualLocationSearchManager;
    // Held as the concrete service, though the getter gives out only its interface.
    engine::Handle<services::earthIconManager::DefaultEarthIconAttachedPanelsService> _earthIconAttachedPanelsService;
    engine::Handle<VirtualKeyboard> _virtualKeyboard;
};

/// The root of the layout for desktops, tablets and touch tables.
class LargeScreenScreenUIController final : public ScreenUIController, private LargeScreenScreenUIControllerValues {
public:
    using Values = LargeScreenScreenUIControllerValues;
    explicit LargeScreenScreenUIController(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<LargeScreenScreenUIController>& type);

    // Defined in the source file, because turning the service into its interface needs its full
    // type, which is included there.
    services::earthIconManager::EarthIconAttachedPanelsService& earthIconAttachedPanelsService() const override;
    // Can stay inline, since dereferencing the handle to the same type needs no conversion.
    VirtualKeyboard& virtualKeyboardPanel() const override { return *_virtualKeyboard; }
};

}  // namespace kav::ui::screen
