#pragma once

#include "recipes/widgets/controls.h"
#include "ui/screen/link/link_result_panel.h"

namespace kav::recipes {

struct LinkResults {
    ui::screen::linkPanel::LinkResultPanel& panel;
    LayoutGroup& steps;
    Button& newSearch;
};

/// The link assistant's second view, inactive: a link as a chain of steps, and the way to the other links.
LinkResults linkResults(SceneObject& views, const ui::screen::linkPanel::LinkDisplay& globe,
                        ui::screen::searchPanel::LocationFocuser& focuser);

}  // namespace kav::recipes
