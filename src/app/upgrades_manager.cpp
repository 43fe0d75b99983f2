/*
 * Uses a marker file to limit the reset of data folder and preferences to one time; once the
 * marker exists, a check returns without changing anything.
 */
#include "app/upgrades_manager.h"

#include <filesystem>
#include <vector>

#include "core/files.h"
#include "engine/platform/console.h"
#include "engine/storage/player_settings.h"

namespace kav::view {

namespace fs = std::filesystem;

void UpgradesManager::checkUpgrades() {
    const std::string& dataFolder = engine::platform().persistentDataFolder;
    const std::string marker = dataFolder + "/jpegConverter";
    if (fs::exists(marker)) return;

    engine::console::log("jpegConverter file not found, deleting existing data and clearing user prefs");
    fs::create_directories(dataFolder);
    // The listing is copied first, so that deleting does not disturb a running directory iterator.
    // Loose files stay, as does any folder whose path ends in "logs", such as `oldlogs`.
    for (const auto& entry : std::vector(fs::directory_iterator(dataFolder), fs::directory_iterator()))
        if (entry.is_directory() && !entry.path().string().ends_with("logs")) DeleteDirectory(entry.path());

    engine::playerSettings().deleteAll();
    engine::playerSettings().save();
    // Comes last, so that an exception in an earlier step leaves no marker and the next call
    // starts over.
    core::writeFile(marker, "1.0");
}

void UpgradesManager::DeleteDirectory(const std::string& path) {
    fs::remove_all(path);
}

}  // namespace kav::view
