/*
 * Reads and writes whole files through C streams and reports what goes wrong as an IoError. Both
 * functions refuse a path with a NUL before they open anything. A write fills a draft in the
 * target's own folder, and the draft takes the target's name only once it is closed without error.
 */
#include "core/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/errors.h"

namespace core {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

// The system would read such a path only up to the NUL, and so reach another file.
void refuseNul(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw IoError("A path cannot hold a NUL character");
}

// Reads errno, so nothing that may change it can come between the failing call and this one.
IoError lastError(const char* action, const std::string& path) {
    return IoError(fmt::format("Cannot {} '{}' : {}", action, path, std::generic_category().message(errno)));
}

}  // namespace

std::string readFile(const std::string& path) {
    refuseNul(path);
    const File file = open(path, "rbe");
    if (!file) throw lastError("read", path);

    std::string content;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
    if (std::ferror(file.get())) throw lastError("read", path);
    return content;
}

void writeFile(const std::string& path, std::string_view content) {
    refuseNul(path);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Not examined: if the folder is still missing, opening the draft fails and gives the reason.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);

    static std::atomic<unsigned> drafts = 0;
    // The process id and the counter keep the drafts of parallel writers apart.
    const std::string draft = folder / fmt::format(".draft-{}-{}", getpid(), drafts++);
    File file = open(draft, "wbe");
    if (!file) throw lastError("write", path);

    // fwrite returns 0 for a size of 0, so empty content would look like a failure.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    // Closing flushes the last bytes, so it must succeed before the rename.
    if (std::fclose(file.release()) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
        errno = reason;
        throw lastError("write", path);
    }
}

}  // namespace core
