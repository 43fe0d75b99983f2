#pragma once

#include "engine/engine.h"

namespace engine {

/// Win32Windows is the line of Windows that came before NT.
enum class OperatingSystem { Win32Windows = 1, Win32NT, Unix };

/// The family of systems on which the engine's platform runs.
inline OperatingSystem operatingSystem() {
    const PlatformId id = platform().id;
    const bool isWindows = id == PlatformId::WindowsPlayer || id == PlatformId::WindowsEditor;
    return isWindows ? OperatingSystem::Win32NT : OperatingSystem::Unix;
}

}  // namespace engine
