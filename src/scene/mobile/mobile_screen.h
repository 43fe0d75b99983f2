#pragma once

#include "core/handle.h"

namespace engine {
class SceneObject;
}
namespace kav::ui::screen {
class ScreenUIController;
}
namespace kav::ui::screen::toolbar {
class ToolbarButton;
}

namespace kav::scene {

struct Markers;
struct Stage;

struct MobileScreen {
    ui::screen::ScreenUIController& controller;
    core::Handle<ui::screen::toolbar::ToolbarButton> footprintsButton;  ///< Hidden until a service word shows it.
};

/// The layout for phones, held either way: the selection on the left, the tools on the right and the globe in the gap
/// between them. It is inactive until chosen.
MobileScreen mobileScreen(engine::SceneObject& parent, const Stage& stage, const Markers& markers);

}  // namespace kav::scene
