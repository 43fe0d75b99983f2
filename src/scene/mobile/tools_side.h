#pragma once

#include "scene/mobile/side_bar.h"

namespace kav::scene::mobile {

/// The phone's right side: the tools, behind a toggle in the corner. It enters its toolbar in `parameters`.
SideBar toolsSide(SceneObject& canvas, PanelParameters& parameters, std::function<void()> quit);

}  // namespace kav::scene::mobile
