/*
 * Links the phone's screen to its panels: a change of the open panel may clear the selection, and
 * a request to close everything slides the left toolbar out. Both subscriptions are made in
 * inject, while describe names the handles that the container fills.
 */
#include "ui/screen/mobile/mobile_screen_ui_controller.h"

#include "ui/components/keyboard/virtual_keyboard.h"
#include "ui/screen/mobile/mobile_left_toolbar.h"
#include "ui/screen/mobile/mobile_toolbar_panel.h"
#include "ui/screen/mobile/mobile_viewport_controller.h"
#include "ui/screen/search/earth_contextual_location_search_manager.h"
#include "ui/screen/toolbar/toolbar_controller.h"
#include "view/globe/icons/default_earth_icon_attached_panels_service.h"

namespace kav::ui::screen {

void MobileScreenUIController::describe(tarvo::Description<MobileScreenUIController>& type) {
    type.base<ScreenUIController>();
    type.autoInject(&Values::_toolbarController, "_toolbarController");
    type.autoInject(&Values::_mobileLeftToolbar, "_mobileLeftToolbar");
    type.autoInject(&Values::_viewportController, "_viewportController");
    type.autoInject(&Values::_mobileToolbarPanel, "_mobileToolbarPanel");
    type.autoInject(&Values::_earthIconAttachedPanelsService, "_earthIconAttachedPanelsService");
    type.autoInject(&Values::_earthContextualLocationSearchManager, "_earthContextualLocationSearchManager");
    type.injectionMethod(&MobileScreenUIController::inject).order(2);
}

// Dereferences _panelsService, so that has to be set before this runs.
void MobileScreenUIController::inject() {
    _panelsService->openPanelChanged.add(this, &MobileScreenUIController::onOpenPanelChanged);
    // _mobileLeftToolbar is read when the request comes, not when the listener is added.
    closeAllRequested.add(this, [this] { _mobileLeftToolbar->hide(); });
}

services::earthIconManager::EarthIconAttachedPanelsService& MobileScreenUIController::earthIconAttachedPanelsService()
    const {
    return *_earthIconAttachedPanelsService;
}

VirtualKeyboard& MobileScreenUIController::virtualKeyboardPanel() const {
    return *_virtualKeyboard;
}

void MobileScreenUIController::onOpenPanelChanged(PanelId, PanelId newPanel) {
    // Clears the whole orbital position, and the satellite with it, when the new panel's traits
    // ask for it; the panel that was open before plays no part.
    if (services::panels::traitsOf(newPanel).deselectsSatelliteOnPhone)
        _selectionService->selectOrbitalPosition(nullptr);
}

}  // namespace kav::ui::screen
