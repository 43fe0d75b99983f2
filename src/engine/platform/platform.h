#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnalyticsSdk;
class ClassBridge;
class Clock;
class SystemKeyboard;
class UrlOpener;

enum class PlatformId {
    LinuxPlayer,
    Android,
    WebPlayer,
    MacOSEditor,
    WindowsPlayer,
    IPhonePlayer,
    WindowsEditor,
    LinuxEditor,
};

std::string toString(PlatformId id);

struct Screen {
    int width = 1280;  ///< In pixels.
    int height = 800;
    float dpi = 96;

    bool operator==(const Screen&) const = default;
};

/// Everything the engine knows of the machine it runs on. The player fills it from the real one; tests make their own.
struct Platform {
    PlatformId id = PlatformId::LinuxPlayer;
    bool developmentBuild = false;
    Screen screen;
    std::vector<std::string> arguments;  ///< The command line, without the program.

    std::string persistentDataFolder;          ///< The application's own; no trailing slash.
    std::string workingFolder = ".";           ///< What relative file names are relative to.
    std::vector<std::string> resourceFolders;  ///< The packaged one first; a later one overrides those before it.

    std::shared_ptr<Clock> clock;
    std::shared_ptr<UrlOpener> urlOpener;
    std::shared_ptr<SystemKeyboard> systemKeyboard;
    std::shared_ptr<ClassBridge> classBridge;
    std::shared_ptr<AnalyticsSdk> analyticsSdk;

    bool isEditor() const;
    bool isMobile() const;

    /// `path` itself when it is absolute.
    std::string inWorkingFolder(const std::string& path) const;
};

/// The folder of the running program.
std::string programFolder();

/// Where the build puts the packaged resources: beside the program's folder.
std::string packagedResourceFolder();

}  // namespace engine
