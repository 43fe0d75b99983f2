#pragma once

#include "recipes/widgets/controls.h"

namespace kav::recipes {

/// What either layout puts round the content of a tool panel.
struct PanelFrame {
    SceneObject& root;  ///< The content adds its ToolPanel here.
    SceneObject& body;  ///< A column, whose width is the layout's choice.
    Button& closeButton;
};

/// The most that a body may ask for: all there is between a header and the bottom of the smallest large screen.
inline constexpr float MAX_BODY_HEIGHT = 632;

}  // namespace kav::recipes
