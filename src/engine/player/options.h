#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

struct ScreenSize {
    int width = 1280;
    int height = 800;
};

/// Reads "1280x800". Throws FormatError for anything else, or for a size that no screen has.
ScreenSize parseScreenSize(std::string_view text);

/// What the command line says.
struct PlayerOptions {
    PlatformId platform = PlatformId::LinuxPlayer;
    ScreenSize size;
    std::optional<float> dpi;
    bool fullscreen = false;
    std::vector<std::string> resourceFolders;  ///< Over the packaged one; a later one wins.
    std::vector<std::string> words;            ///< What is no option.
    std::vector<std::string> arguments;        ///< All of it, without the program.
};

struct Usage {
    std::string program;
    std::string description;
    std::string operand;  ///< The name of a last word that has to be there, if any.
};

/// The whole of a `main`. A bad command line gets the usage text and status 2; an exception that leaves `run` gets
/// one line and status 1.
int runWithOptions(const Usage& usage, int argc, const char* const* argv,
                   const std::function<void(const PlayerOptions&)>& run);

}  // namespace engine
