/*
 * Answers questions about the platform's id and builds the paths of its folders.
 */
#include "engine/platform/platform.h"

#include <filesystem>

namespace engine {

std::string toString(PlatformId id) {
    switch (id) {
        case PlatformId::LinuxPlayer: return "LinuxPlayer";
        case PlatformId::Android: return "Android";
        case PlatformId::WebPlayer: return "WebPlayer";
        case PlatformId::MacOSEditor: return "MacOSEditor";
        case PlatformId::WindowsPlayer: return "WindowsPlayer";
        case PlatformId::IPhonePlayer: return "IPhonePlayer";
        case PlatformId::WindowsEditor: return "WindowsEditor";
        case PlatformId::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a value outside the enumeration, which is shown as its number.
    return std::to_string(static_cast<int>(id));
}

bool Platform::isEditor() const {
    return id == PlatformId::MacOSEditor || id == PlatformId::WindowsEditor || id == PlatformId::LinuxEditor;
}

bool Platform::isMobile() const {
    return id == PlatformId::Android || id == PlatformId::IPhonePlayer;
}

std::string Platform::inWorkingFolder(const std::string& path) const {
    // The "/" operator drops its left side when the right one is absolute.
    return std::filesystem::path(workingFolder) / path;
}

std::string programFolder() {
    // Linux links this entry to the running executable, so the result does not depend on the
    // current folder. An unreadable link throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string packagedResourceFolder() {
    // A program in "/opt/game/bin" has its resources in "/opt/game/resources".
    return std::filesystem::path(programFolder()).parent_path() / "resources";
}

}  // namespace engine
