/*
 * Maps each cache path to a file under one base folder and refuses paths that could climb out of
 * it. Loads turn the full path into a file URL and read it through the web requests of the base
 * class, whereas stores write to the disk directly. The asynchronous store leaves its write to a
 * worker thread, which clearing the folder has to reckon with.
 */
#include "services/content/storage/disk_local_cache.h"

#include <filesystem>

#include "core/text.h"
#include "engine/net/url.h"
#include "infrastructure/network/www/www_http_service.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor::localCache {

namespace {

namespace fs = std::filesystem;

// The added slashes let one search find ".." at the start, middle or end: "x/.." becomes "/x/../"
// and is refused, while "a..b" passes. A NUL is refused because system calls would end the name
// there.
bool staysInside(const std::string& path) {
    return path.find('\0') == std::string::npos && !core::contains("/" + path + "/", "/../");
}

}  // namespace

DiskLocalCache::DiskLocalCache(std::shared_ptr<WWWHttpService> wwwHttpService, std::string basePath)
    : UrlReader(std::move(wwwHttpService)), _basePath(std::move(basePath)) {}

void DiskLocalCache::describe(tarvo::Description<DiskLocalCache>& type) {
    type.constructor<WWWHttpService, std::string>("wwwHttpService", "basePath");
}

// A refused path makes fullPathOf throw, which madeNow turns into a failed task. Capturing by
// reference is sound because the factory runs before madeNow returns.
TextureTask DiskLocalCache::loadTexture(const std::string& path) {
    return madeNow([&] { return textureAt(engine::fileUrl(fullPathOf(path))); });
}

TextTask DiskLocalCache::loadTextAsset(const std::string& path) {
    return madeNow([&] { return textAt(engine::fileUrl(fullPathOf(path))); });
}

bool DiskLocalCache::contains(const std::string& path) {
    std::error_code unreachable;
    // The check comes first since fullPathOf would throw. With the error code, a file that cannot
    // be queried counts as absent.
    return staysInside(path) && fs::is_regular_file(fullPathOf(path), unreachable);
}

void DiskLocalCache::storeText(const std::string& path, std::string_view text) {
    core::writeFile(fullPathOf(path), text);
}

std::string DiskLocalCache::storeData(const std::string& path, const core::Bytes& bytes) {
    storeText(path, core::asText(bytes));
    return fullPathOf(path);
}

TaskPtr<std::string> DiskLocalCache::storeDataAsync(const std::string& path, core::Bytes bytes) {
    // The path check and the making of folders happen in the caller, so their errors are thrown
    // here and do not reach the task. The worker gets its own path and bytes and never touches the
    // cache object.
    const std::string fullPath = fullPathOf(path);
    fs::create_directories(fs::path(fullPath).parent_path());
    return std::make_shared<halcyra::async::ThreadedTask<std::string>>([fullPath, bytes = std::move(bytes)] {
        core::writeFile(fullPath, core::asText(bytes));
        return std::string(fullPath);
    });
}

void DiskLocalCache::Clear() {
    // A worker may be storing a file while the folder is emptied; what it adds meanwhile goes on the next pass.
    constexpr int PASSES = 10;
    for (int pass = 1;; ++pass) {
        std::error_code error;
        fs::remove_all(_basePath, error);
        if (!error) return;
        // Only a folder that was refilled meanwhile is worth another pass; any other error is
        // thrown at once, and so is this one on the last pass. A folder that does not exist is no
        // error.
        if (pass == PASSES || error != std::errc::directory_not_empty)
            throw fs::filesystem_error("Cannot clear the stored data", _basePath, error);
    }
}

std::string DiskLocalCache::fullPathOf(const std::string& path) const {
    if (!staysInside(path)) throw core::ArgumentError("The path leaves the cache : " + path);
    return _basePath + path;
}

}  // namespace kav::services::kavResourceAccessor::localCache
