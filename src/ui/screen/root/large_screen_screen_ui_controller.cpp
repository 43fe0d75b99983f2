/*
 * Registers the parts of the large layout for injection and hands out its icon panels service. The
 * base's registration comes along, so the services that closeAll uses are injected as well.
 */
#include "ui/screen/root/large_screen_screen_ui_controller.h"

#include "ui/screen/breadcrumbs/breadcrumbs_panel.h"
#include "ui/screen/search/earth_contextual_location_search_manager.h"
#include "ui/screen/sites/office_panel.h"
#include "ui/screen/sites/teleport_panel.h"
#include "ui/screen/toolbar/toolbar_controller.h"
#include "view/globe/icons/default_earth_icon_attached_panels_service.h"

namespace kav::ui::screen {

void LargeScreenScreenUIController::describe(tarvo::Description<LargeScreenScreenUIController>& type) {
    type.base<ScreenUIController>();
    // A part that needs injected services of its own must be listed here. The members are named
    // through Values, the private base that holds them, which is accessible only inside the class.
    type.autoInject(&Values::_toolbarController, "_toolbarController");
    type.autoInject(&Values::_selectedSatelliteGroup, "_selectedSatelliteGroup");
    type.autoInject(&Values::_officePanel, "_officePanel");
    type.autoInject(&Values::_teleportPanel, "_teleportPanel");
    type.autoInject(&Values::_breadcrumbsPanel, "_breadcrumbsPanel");
    type.autoInject(&Values::_earthContextualLocationSearchManager, "_earthContextualLocationSearchManager");
    type.autoInject(&Values::_earthIconAttachedPanelsService, "_earthIconAttachedPanelsService");
}

services::earthIconManager::EarthIconAttachedPanelsService&
LargeScreenScreenUIController::earthIconAttachedPanelsService() const {
    // The handle must be set, as the base's closeAll uses this reference unchecked.
    return *_earthIconAttachedPanelsService;
}

}  // namespace kav::ui::screen
