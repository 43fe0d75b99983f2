#pragma once

#include "recipes/stage.h"
#include "view/globe/icons/earth_icon_view_manager.h"
#include "view/globe/satellites/world/world_satellites_views_manager.h"
#include "view/globe/scene_ui_controller.h"

namespace kav::recipes {

/// The objects of the two managers are the containers that move with a narrowed viewport.
struct Markers {
    ui::orbitalPage::SceneUIController& controller;
    ui::orbitalPage::EarthIconViewManager& icons;
    ui::orbitalPage::satellites::WorldSatellitesViewsManager& satellites;
};

/// All that is drawn flat over the globe: its icons, and above them the fleet.
Markers markers(const Stage& stage);

}  // namespace kav::recipes
