/*
 * Declares the function that fills a given frame with the about panel.
 */
#pragma once

#include "scene/panels/panel_frame.h"

namespace kav::scene {

void aboutPanel(const PanelFrame& frame);

}  // namespace kav::scene
