#pragma once

#include "recipes/panels/panel_frame.h"

namespace kav::recipes {

/// The search field, its tabs and its results, which take whatever height the body has to spare.
/// Returns what says how much height they ask for, with the band tabs and the places above them.
LayoutElement& searchPanel(const PanelFrame& frame);

/// The same for a frame that is as high as its content, inside a PanelsSafeArea.
void fittedSearchPanel(const PanelFrame& frame);

}  // namespace kav::recipes
