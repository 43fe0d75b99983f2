#pragma once

#include "scene/mobile/side_bar.h"
#include "scene/screen_links.h"

namespace kav::scene::mobile {

/// The phone's right side: the tools, behind a toggle in the corner. It enters its toolbar in `parameters`.
SideBar toolsSide(SceneObject& canvas, PanelParameters& parameters, const ScreenLinks& links);

}  // namespace kav::scene::mobile
