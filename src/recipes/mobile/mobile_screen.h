#pragma once

#include "recipes/screen_links.h"

namespace engine {
class SceneObject;
}
namespace kav::ui::screen {
class ScreenUIController;
}

namespace kav::recipes {

struct Markers;
struct Stage;

/// The layout for phones, held either way: the selection on the left, the tools on the right and the globe in the gap
/// between them. It is inactive until chosen.
ui::screen::ScreenUIController& mobileScreen(engine::SceneObject& parent, const ScreenLinks& links, const Stage& stage,
                                             const Markers& markers);

}  // namespace kav::recipes
