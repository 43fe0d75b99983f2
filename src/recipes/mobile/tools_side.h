#pragma once

#include "recipes/mobile/side_bar.h"
#include "recipes/screen_links.h"

namespace kav::recipes::mobile {

/// The phone's right side: the tools, behind a toggle in the corner. It enters its toolbar in `parameters`.
SideBar toolsSide(SceneObject& canvas, PanelParameters& parameters, const ScreenLinks& links);

}  // namespace kav::recipes::mobile
