/*
 * Picks the folder for an application's data and turns the parsed options into the Platform that
 * an engine is built from, with the packaged resources in front of the folders from the command
 * line.
 */
#include "engine/player/application.h"

#include <cstdlib>
#include <filesystem>

#include "core/errors.h"
#include "engine/platform/heap.h"
#include "engine/player/options.h"
#include "engine/touch/system_keyboard.h"

namespace engine {

namespace {

/// Empty unless the variable holds an absolute path.
std::filesystem::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

std::string dataFolderOf(const Application& application) {
    // For the name chess, /data in XDG_DATA_HOME gives /data/chess, and /home/me in HOME alone
    // gives /home/me/.local/share/chess.
    if (const auto data = folderIn("XDG_DATA_HOME"); !data.empty()) return data / application.name;
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share" / application.name;
    throw core::InvalidOperationError("There is no place for the data: set XDG_DATA_HOME");
}

Platform makePlatform(const PlayerOptions& options, const std::string& dataFolder) {
    heap::keepHeapsFew();

    // With an error code, a folder that cannot be made raises nothing here.
    std::error_code reportedByWriters;
    std::filesystem::create_directories(dataFolder, reportedByWriters);
    Platform platform{
        .id = options.platform,
        .screen = {options.size.width, options.size.height, options.dpi.value_or(Screen().dpi)},
        .arguments = options.arguments,
        .persistentDataFolder = dataFolder,
        .resourceFolders = {packagedResourceFolder()},
        .systemKeyboard = std::make_shared<TextInputKeyboard>(),
    };
    // Made absolute now, so that a later change of the working directory cannot move them.
    for (const std::string& folder : options.resourceFolders)
        platform.resourceFolders.push_back(std::filesystem::absolute(folder));
    return platform;
}

}  // namespace engine
