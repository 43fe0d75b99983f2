#pragma once

#include "scene/panels/panel_frame.h"

namespace kav::scene {

/// An orbital position, one of its satellites, and that one's footprints to tick.
void footprintsPanel(const PanelFrame& frame);

}  // namespace kav::scene
