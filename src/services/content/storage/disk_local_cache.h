#pragma once

#include "infrastructure/container/description.h"
#include "services/content/local_cache.h"
#include "services/content/storage/resource_accessors.h"

namespace kav::services::kavResourceAccessor::localCache {

/// The files under one folder. Each is replaced whole or not at all. A path that could lead out of the folder is never
/// contained, fails to load, and throws ArgumentError when stored to.
class DiskLocalCache final : public LocalCache, private resourceAccessor::UrlReader {
public:
    /// `basePath` is absolute and ends with "/".
    DiskLocalCache(std::shared_ptr<WWWHttpService> wwwHttpService, std::string basePath);
    static void describe(tarvo::Description<DiskLocalCache>& type);

    TextureTask loadTexture(const std::string& path) override;
    TextTask loadTextAsset(const std::string& path) override;

    bool contains(const std::string& path) override;
    void storeText(const std::string& path, std::string_view text) override;
    std::string storeData(const std::string& path, const core::Bytes& bytes) override;
    /// Makes the folders now; writes and reports on a thread of its own.
    TaskPtr<std::string> storeDataAsync(const std::string& path, core::Bytes bytes) override;

    /// Deletes the whole folder, with whatever others keep in it.
    void Clear() override;

private:
    std::string fullPathOf(const std::string& path) const;

    std::string _basePath;
};

}  // namespace kav::services::kavResourceAccessor::localCache
