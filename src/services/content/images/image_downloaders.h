#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_client.h"
#include "services/content/local_cache.h"

namespace kav::services::resourceAccessor {

/// The channels' icons. Main thread only.
class ImageDownloader {
public:
    virtual ~ImageDownloader() = default;

    virtual TextureTask loadTexture(const std::string& url) = 0;
};

/// Keeps every icon that it has downloaded. One that it cannot get is a null texture, and is asked for again next time.
class CachedImageDownloader final : public ImageDownloader, public core::Tracked {
public:
    using LocalCache = kavResourceAccessor::localCache::LocalCache;

    CachedImageDownloader(std::shared_ptr<LocalCache> localCache,
                          std::shared_ptr<halcyra::network::HttpClient> httpClient);
    static void describe(tarvo::Description<CachedImageDownloader>& type);

    TextureTask loadTexture(const std::string& url) override;

private:
    TextureTask download(const std::string& url, const std::string& key);

    std::shared_ptr<LocalCache> _localCache;
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
};

/// Prefers an icon that is packaged under the name that the cache would give it.
class LocalOrDownloadedImageDownloader final : public ImageDownloader {
public:
    explicit LocalOrDownloadedImageDownloader(std::shared_ptr<ImageDownloader> delegate);
    static void describe(tarvo::Description<LocalOrDownloadedImageDownloader>& type);

    TextureTask loadTexture(const std::string& url) override;

private:
    std::shared_ptr<ImageDownloader> _delegate;
};

}  // namespace kav::services::resourceAccessor
