#pragma once

#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

class SceneObject;
struct PlayerOptions;

/// Builds everything beneath the root. It runs inside `build`.
using SceneRecipe = std::function<void(SceneObject& root)>;

/// What a player plays.
struct Application {
    std::string name;  ///< Of the program and of its data folder.
    std::string title;
    SceneRecipe scene;
};

/// `$XDG_DATA_HOME/name`, or its usual place in the home folder. Throws InvalidOperationError without either.
std::string dataFolderOf(const Application& application);

/// The real machine as the options describe it, at 96 dpi unless they tell otherwise. Creates the data folder.
Platform makePlatform(const PlayerOptions& options, const std::string& dataFolder);

}  // namespace engine
