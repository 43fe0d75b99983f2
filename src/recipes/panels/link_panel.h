#pragma once

#include "recipes/panels/panel_frame.h"
#include "ui/screen/link/link_display.h"

namespace kav::recipes {

using ui::screen::linkPanel::LinkDisplay;

/// The link assistant. It asks for the height of the view it shows, and makes do with as little as 330 units.
void linkPanel(const PanelFrame& frame, const LinkDisplay& globe, bool mobile);

}  // namespace kav::recipes
