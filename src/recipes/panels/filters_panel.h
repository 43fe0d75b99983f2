/*
 * Declares the recipe that fills a frame with the filters.
 */
#pragma once

#include "recipes/panels/panel_frame.h"

namespace kav::recipes {

void filtersPanel(const PanelFrame& frame);

}  // namespace kav::recipes
