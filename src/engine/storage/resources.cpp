/*
 * Finds a resource by relative name in a list of folders, trying the last folder first, and reads
 * its bytes. `read` builds on `find`, and `find` on `locate`; of these only `read` treats a
 * missing resource as an error.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <filesystem>

#include "core/errors.h"
#include "core/files.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// An absolute name would replace the folder when joined to it. Any '..' part is refused, even in
// a/../b, which would end up inside.
bool staysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

// An exact file name wins. Otherwise the name must equal a file's name without its last extension:
// a.tar finds a.tar.gz, but a does not.
std::optional<std::string> fileWithAnyExtension(const fs::path& path) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) return path;

    // The first by name, so that the answer does not depend on the order of the folder.
    std::optional<std::string> found;
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception, and `locate` goes on to the next one.
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        const bool matches = entry.path().stem() == path.filename() && entry.is_regular_file(error);
        if (matches && (!found || entry.path() < *found)) found = entry.path();
    }
    return found;
}

}  // namespace

std::optional<std::string> Resources::locate(std::string_view name) const {
    if (!staysInside(name)) return std::nullopt;
    for (auto folder = _folders.rbegin(); folder != _folders.rend(); ++folder)
        if (auto file = fileWithAnyExtension(fs::path(*folder) / name)) return file;
    return std::nullopt;
}

std::optional<std::string> Resources::find(std::string_view name) const {
    const auto file = locate(name);
    return file ? std::optional(core::readFile(*file)) : std::nullopt;
}

std::string Resources::read(std::string_view name) const {
    if (auto content = find(name)) return std::move(*content);
    throw core::IoError("No such resource : " + std::string(name));
}

}  // namespace engine
