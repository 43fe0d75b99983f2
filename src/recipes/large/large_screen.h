#pragma once

#include "recipes/screen_links.h"
#include "recipes/stage.h"

namespace engine {
class SceneObject;
}
namespace kav::ui::screen {
class ScreenUIController;
}

namespace kav::recipes {

struct LargeScreen {
    ui::screen::ScreenUIController& controller;
};

/// The layout for desktops, tablets and touch tables, inactive until chosen: a canvas of at least 1280 by 800 units,
/// unless the screen is so dense that its units would be too small to read and touch.
LargeScreen largeScreen(engine::SceneObject& parent, const ScreenLinks& links, const Stage& stage);

}  // namespace kav::recipes
