#pragma once

#include <functional>

#include "recipes/widgets/basics.h"

/// The phone's canvas has 400 units along the screen's shorter side, whichever way it is held.
namespace kav::recipes::mobile {

inline constexpr float SHORT_SIDE = 400;
inline constexpr float BAR = theme::HEADER;  ///< The width of both toolbars, whose buttons are square.
/// What a screen that is held upright has room for beside a toolbar, whose border the panel shares.
inline constexpr float FULL_WIDTH = SHORT_SIDE - BAR + 1;

inline bool isUpright(Vector2 screenSize) {
    return screenSize.x < screenSize.y;
}

struct PanelWidth {
    float lying;
    float upright;

    float on(Vector2 screenSize) const { return isUpright(screenSize) ? upright : lying; }
};

/// Calls `fit` with the size of the screen in units when the object first shows, and whenever it shows on a screen
/// that has been turned or resized since. That comes before the components that are added later are enabled.
void followScreen(SceneObject& object, std::function<void(Vector2 screenSize)> fit);

}  // namespace kav::recipes::mobile
