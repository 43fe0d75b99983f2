#pragma once

#include "view/globe/satellites/flat/flat_satellites_view.h"
#include "view/globe/satellites/world/world_satellites_views_manager.h"

/// The fleet's two display modes, each on a canvas whose units are pixels.
namespace kav::recipes {

/// The markers on the arc, with the mask that hides them behind the globe.
ui::orbitalPage::satellites::WorldSatellitesViewsManager& satelliteArc(engine::SceneObject& canvas,
                                                                       engine::Camera& globeCamera);

ui::orbitalPage::satellites::FlatSatellitesView& satelliteStrip(engine::SceneObject& canvas);

}  // namespace kav::recipes
