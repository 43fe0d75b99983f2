#pragma once

#include "recipes/large/toolbar.h"
#include "ui/screen/satellite/group/selected_satellite_meta_panel.h"

namespace kav::recipes {

/// The selected satellite, in the upper left corner of the toolbar's safe area: its icon and name, and a line from
/// there to the small or the big panel.
ui::screen::satellitePanel::SelectedSatelliteGroupProxy& satelliteGroup(SceneObject& canvas, const Toolbar& bar);

}  // namespace kav::recipes
