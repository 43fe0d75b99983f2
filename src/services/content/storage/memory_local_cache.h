#pragma once

// Not used by the application; kept for a cache that lasts for one run.

#include <map>

#include "services/content/local_cache.h"

namespace kav::services::kavResourceAccessor::localCache {

/// A cache that lasts for one run. A texture, once decoded, stays what it is whatever is stored under its path later.
class MemoryLocalCache final : public LocalCache, public core::Tracked {
public:
    TextureTask loadTexture(const std::string& path) override;
    TextTask loadTextAsset(const std::string& path) override;

    bool contains(const std::string& path) override;
    void storeText(const std::string& path, std::string_view text) override;
    std::string storeData(const std::string& path, const core::Bytes& bytes) override;
    /// Stores at once.
    TaskPtr<std::string> storeDataAsync(const std::string& path, core::Bytes bytes) override;
    void Clear() override;

private:
    TexturePtr textureOf(const std::string& path);

    std::map<std::string, TexturePtr> _textureCache;
    std::map<std::string, std::string> _dataCache;
};

}  // namespace kav::services::kavResourceAccessor::localCache
