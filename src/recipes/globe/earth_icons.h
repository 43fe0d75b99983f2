#pragma once

#include "view/globe/icons/earth_icon_view_manager.h"

namespace kav::recipes {

/// The names, labels, sites and pins on the globe, on a canvas whose units are pixels.
ui::orbitalPage::EarthIconViewManager& earthIcons(engine::SceneObject& canvas, engine::Camera& globeCamera);

}  // namespace kav::recipes
