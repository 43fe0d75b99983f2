#pragma once

#include <string>

namespace kav::view {

/// Resets, once, the stored data of an installation from before footprint images were converted.
/// Both operations throw when the file system refuses.
struct UpgradesManager {
    /// Without the marker file: deletes the data folder's folders but for the logs, clears the preferences, and
    /// writes the marker. Call it before any service has files open.
    static void checkUpgrades();

    /// With everything in it. Of a symbolic link only the link goes.
    static void DeleteDirectory(const std::string& path);
};

}  // namespace kav::view
