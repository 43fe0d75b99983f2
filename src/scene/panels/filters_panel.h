/*
 * Declares the function that fills a given frame with the filters panel.
 */
#pragma once

#include "scene/panels/panel_frame.h"

namespace kav::scene {

void filtersPanel(const PanelFrame& frame);

}  // namespace kav::scene
