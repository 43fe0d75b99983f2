#pragma once

#include "engine/player/application.h"

namespace engine {

/// The `main` of an application: plays its scene in a window until it quits, and returns the exit status.
int play(const Application& application, int argc, const char* const* argv);

}  // namespace engine
