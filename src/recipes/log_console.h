#pragma once

namespace engine {
class SceneObject;
}

namespace kav::recipes {

/// The on-screen console that the "UIText" appender writes to: a tab at the left edge that opens a panel of log lines.
void logConsole(engine::SceneObject& root);

}  // namespace kav::recipes
