#pragma once

#include "recipes/panels/panel_frame.h"

namespace kav::recipes {

/// An orbital position, one of its satellites, and that one's footprints to tick.
void footprintsPanel(const PanelFrame& frame);

}  // namespace kav::recipes
