#pragma once

#include "recipes/widgets/controls.h"
#include "ui/screen/toolbar/toolbar_button.h"

namespace kav::recipes {

/// An icon in a disc, `diameter` wide and a little higher, so that a line from its edge stays clear of the disc.
struct RoundButton {
    Button& button;
    Medallion face;
};
RoundButton roundButton(SceneObject& parent, std::string name, const std::string& sprite, float diameter);

/// A round button that is lit while its panel is open, for the ToolbarController on an object above it.
ui::screen::toolbar::ToolbarButton& toolbarButton(SceneObject& parent, services::panels::PanelId panelId,
                                                  const std::string& sprite, float diameter);

}  // namespace kav::recipes
