#pragma once

#include "recipes/large/loaded_panel.h"
#include "recipes/screen_links.h"
#include "ui/screen/sites/site_popup_proxies.h"
#include "view/globe/icons/default_earth_icon_attached_panels_service.h"

namespace kav::recipes {

struct SitePopups {
    ui::screen::officePanel::OfficePanelProxy& office;
    ui::screen::officePanel::TeleportPanelProxy& teleport;
    services::earthIconManager::DefaultEarthIconAttachedPanelsService& selection;
};

/// The popups of offices and teleports at the right of the safe area, and the line that leads to them from the site.
SitePopups sitePopups(SceneObject& safeArea, PanelParameters& parameters, const ScreenLinks& links);

}  // namespace kav::recipes
