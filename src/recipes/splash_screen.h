#pragma once

#include "ui/screen/splash/splash_screen_controller.h"

namespace kav::recipes {

/// The name in its orbit above the rim of the earth, over everything else.
ui::screen::splashScreen::SplashScreenController& splashScreen(engine::SceneObject& root);

}  // namespace kav::recipes
