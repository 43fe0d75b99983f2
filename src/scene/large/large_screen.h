#pragma once

#include "scene/screen_links.h"

namespace engine {
class SceneObject;
}
namespace kav::ui::screen {
class ScreenUIController;
}

namespace kav::scene {

struct LargeScreen {
    ui::screen::ScreenUIController& controller;
};

/// The layout for desktops, tablets and touch tables: a canvas of at least 1280 by 800 units, inactive until chosen.
LargeScreen largeScreen(engine::SceneObject& parent, const ScreenLinks& links);

}  // namespace kav::scene
