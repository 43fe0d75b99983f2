#pragma once

#include "recipes/mobile/side_bar.h"

namespace kav::recipes::mobile {

/// The phone's left side, which tells of the selected satellite, teleport or office. It enters its toolbar and its
/// manager in `parameters`.
SideBar selectionSide(SceneObject& canvas, PanelParameters& parameters);

}  // namespace kav::recipes::mobile
