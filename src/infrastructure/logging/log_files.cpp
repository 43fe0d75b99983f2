/*
 * Orders the files of a log folder by age and takes locks on them without waiting.
 */
#include "infrastructure/logging/log_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "infrastructure/logging/file_descriptor.h"

namespace halcyra::logging {

std::vector<std::string> filesByAge(const std::string& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator listing(folder, error);
    if (error) throw systemError("Cannot list '" + folder + "'", error.value());

    // A multimap, so that files created at the same instant are all kept. Seconds are compared
    // first, then nanoseconds.
    std::multimap<std::pair<std::int64_t, std::uint32_t>, std::string> byCreation;
    for (const auto& entry : listing) {
        struct statx status {};
        const bool found = statx(AT_FDCWD, entry.path().c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) == 0;
        // A file deleted since the listing began fails statx and is passed over, as are folders
        // and other entries that are not regular files.
        if (!found || !S_ISREG(status.stx_mode)) continue;
        // Not every file system remembers creation.
        const statx_timestamp time = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
        byCreation.emplace(std::pair(time.tv_sec, time.tv_nsec), entry.path());
    }

    std::vector<std::string> paths;
    paths.reserve(byCreation.size());
    for (auto& [time, path] : byCreation) paths.push_back(std::move(path));
    return paths;
}

// The lock belongs to the open file description, so a second open of the same file is refused even
// within this process.
bool tryLock(const FileDescriptor& file) {
    // Where the file system knows no locks, logging goes on without.
    return flock(file.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace halcyra::logging
