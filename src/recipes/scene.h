#pragma once

#include "engine/player/application.h"

namespace kav::recipes {

/// Everything that is there when the application starts.
void buildScene(engine::SceneObject& root);

/// The scene, with the names that its window and its data folder go by.
engine::Application application();

}  // namespace kav::recipes
