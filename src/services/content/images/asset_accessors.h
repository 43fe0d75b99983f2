#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_client.h"
#include "infrastructure/tasks/routine_executor.h"
#include "services/content/asset_accessor.h"
#include "services/content/config/kav_server_config.h"
#include "services/content/conversion/footprint_jpeg_converter_service.h"
#include "services/content/local_cache.h"

namespace kav::services::kavResourceAccessor {

/// The asset server.
class RemoteAssetAccessor final : public AssetAccessor {
public:
    RemoteAssetAccessor(std::shared_ptr<halcyra::network::HttpClient> httpClient,
                        std::shared_ptr<config::KAVServiceUrlsProvider> urlProvider);
    static void describe(tarvo::Description<RemoteAssetAccessor>& type);

    TextureTask GetTexture(const model::FootprintImage& image) override;
    BytesTask GetTextureBytes(const model::FootprintImage& image) override;

private:
    std::string urlOf(const model::FootprintImage& image) const;

    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
    std::shared_ptr<config::KAVServiceUrlsProvider> _urlProvider;
};

/// The disk cache. An image that is missing or damaged there is downloaded, then checked and stored away from the main
/// thread, and converted on it; it never expires. One that cannot be stored is shown as it would have been.
class DiskAssetAccessor final : public AssetAccessor, public core::Tracked {
public:
    using FootprintJpegConverterService = footprintJpgConverter::FootprintJpegConverterService;

    DiskAssetAccessor(std::shared_ptr<localCache::LocalCache> localCache,
                      std::shared_ptr<AssetAccessor> fallbackAccessor,
                      std::shared_ptr<FootprintJpegConverterService> jpegConverterService,
                      std::shared_ptr<utils::RoutineExecutor> routineExecutor);
    static void describe(tarvo::Description<DiskAssetAccessor>& type);

    TextureTask GetTexture(const model::FootprintImage& image) override;
    /// Goes past the cache.
    BytesTask GetTextureBytes(const model::FootprintImage& image) override;
    /// Does nothing when the cache holds the image as it starts. Throws when its URL gives no file name.
    TaskPtr<> PreloadTexture(const model::FootprintImage& image);

private:
    TaskPtr<> downloadStoreAndConvert(const model::FootprintImage& image);
    BytesTask downloadChecked(const model::FootprintImage& image);
    BytesTask checkImage(const core::Bytes& bytes);
    TaskPtr<> storeAndConvert(const core::Bytes& bytes, const model::FootprintImage& image);
    TextureTask textureOf(const core::Bytes& bytes, const model::FootprintImage& image);

    std::shared_ptr<localCache::LocalCache> _localCache;
    std::shared_ptr<AssetAccessor> _fallbackAccessor;
    std::shared_ptr<FootprintJpegConverterService> _jpegConverterService;
    std::shared_ptr<utils::RoutineExecutor> _routineExecutor;
};

}  // namespace kav::services::kavResourceAccessor
