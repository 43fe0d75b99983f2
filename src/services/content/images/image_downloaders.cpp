/*
 * Loads channel icons from three places in turn: the package, the disk cache and the web.
 * LocalOrDownloadedImageDownloader looks in the package and hands a miss to its delegate;
 * CachedImageDownloader looks in the cache, then downloads and stores. Both derive the key from
 * the URL with cachePaths::ofIcon, and that shared name is what lets a packaged file take the
 * place of a cached one.
 */
#include "services/content/images/image_downloaders.h"

#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/net/url.h"
#include "engine/storage/resources.h"
#include "infrastructure/logging/logger.h"
#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/storage/cache_paths.h"
#include "services/content/storage/textures.h"
#include "services/content/task_building.h"

namespace kav::services::resourceAccessor {

using namespace kavResourceAccessor;
using halcyra::network::HttpClient;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<LocalOrDownloadedImageDownloader>();
auto& cachedLogger = halcyra::logging::LogManager::GetLogger<CachedImageDownloader>();

}  // namespace

CachedImageDownloader::CachedImageDownloader(std::shared_ptr<LocalCache> localCache,
                                             std::shared_ptr<HttpClient> httpClient)
    : _localCache(std::move(localCache)), _httpClient(std::move(httpClient)) {}

void CachedImageDownloader::describe(tarvo::Description<CachedImageDownloader>& type) {
    type.constructor<LocalCache, HttpClient>("localCache", "httpClient");
}

TextureTask CachedImageDownloader::loadTexture(const std::string& url) {
    const std::string key = cachePaths::ofIcon(url);
    // An icon that was never stored goes straight to the download, without the warning that
    // withFallback would log. The fallback below is left for a stored file that does not load,
    // which is then downloaded under the same key.
    if (!_localCache->contains(key)) return download(url, key);
    return withFallback(_localCache->loadTexture(key),
                        [self = handleOf(this), url, key] { return self->download(url, key); });
}

TextureTask CachedImageDownloader::download(const std::string& url, const std::string& key) {
    const auto decodeAndStore = [cache = _localCache, key](const core::Bytes& bytes) {
        TexturePtr icon = decodeTexture(core::asText(bytes), 4);  // What is no image must not get into the cache.
        // The icon is decoded by now, so a failed write costs only the stored copy and the caller
        // still gets its texture.
        try {
            cache->storeData(key, bytes);
        } catch (const std::exception&) {
            cachedLogger.Warn("Icon not stored : {0}", std::current_exception());
        }
        return icon;
    };
    const BytesTask bytes = madeNow([&] { return _httpClient->downloadBytes(urls::requireWeb(url)); });
    // The fallback stands behind the whole sequence: a refused URL, a failed download and bytes
    // that do not decode all end as a successful task with a null texture. Callers must test for
    // null, as no failure reaches them.
    return withFallback(Tasks::continueWith(bytes, decodeAndStore), [] { return succeededWith(TexturePtr()); });
}

LocalOrDownloadedImageDownloader::LocalOrDownloadedImageDownloader(std::shared_ptr<ImageDownloader> delegate)
    : _delegate(std::move(delegate)) {}

void LocalOrDownloadedImageDownloader::describe(tarvo::Description<LocalOrDownloadedImageDownloader>& type) {
    type.constructor<ImageDownloader>("delegate");
}

TextureTask LocalOrDownloadedImageDownloader::loadTexture(const std::string& url) {
    // The key is worked out during the call, the package searched only when the task starts. The
    // delegate is asked just for icons that the package lacks.
    return madeAtStart([delegate = _delegate, url, key = cachePaths::ofIcon(url)] {
        const auto packaged = engine::resources().find(key);
        if (!packaged) return delegate->loadTexture(url);
        logger.Debug("Texture {0} loaded from load resources", engine::maskUrl(url));
        return succeededWith(decodeTexture(*packaged, 4));
    });
}

}  // namespace kav::services::resourceAccessor
