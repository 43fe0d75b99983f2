/*
 * Gets footprint images from the asset server, directly or through a disk cache that fills itself.
 * The disk accessor tries the stored file first and turns to its fallback accessor when that
 * fails. Downloaded bytes then go through one chain: decoded as a test, written, converted to a
 * square, and loaded from the cache again. Decoding and writing run away from the main thread, and
 * RunOnUIThreadTask brings their results back to it before the next step. Preloading uses the same
 * chain without the final load.
 */
#include "services/content/images/asset_accessors.h"

#include "async/run_on_ui_thread.h"
#include "engine/image/codec.h"
#include "engine/image/resize.h"
#include "engine/render/texture.h"
#include "model/satellites/footprint_info.h"
#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/storage/cache_paths.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using halcyra::async::RunOnUIThreadTask;
using halcyra::network::HttpClient;
using model::FootprintImage;

namespace {

constexpr int THUMBNAIL_SIDE = 126;
constexpr int IMAGE_SIDE = 1024;

// Only the exact text "thumbnail" gives 126; every other size gives 1024. The converter and
// textureOf both take their side from here, so an image comes out equally large whether or not it
// could be stored.
int sideOf(const FootprintImage& image) {
    return image.size == "thumbnail" ? THUMBNAIL_SIDE : IMAGE_SIDE;
}

}  // namespace

RemoteAssetAccessor::RemoteAssetAccessor(std::shared_ptr<HttpClient> httpClient,
                                         std::shared_ptr<config::KAVServiceUrlsProvider> urlProvider)
    : _httpClient(std::move(httpClient)), _urlProvider(std::move(urlProvider)) {}

void RemoteAssetAccessor::describe(tarvo::Description<RemoteAssetAccessor>& type) {
    type.constructor<HttpClient, config::KAVServiceUrlsProvider>("httpClient", "urlProvider");
}

TextureTask RemoteAssetAccessor::GetTexture(const FootprintImage& image) {
    // The URL is built and checked inside the factory, so that one refused by requireWeb becomes a
    // failed task, which a fallback can answer, and not an exception out of this call.
    return madeNow([&] { return _httpClient->downloadTexture(urlOf(image)); });
}

BytesTask RemoteAssetAccessor::GetTextureBytes(const FootprintImage& image) {
    return madeNow([&] { return _httpClient->downloadBytes(urlOf(image)); });
}

std::string RemoteAssetAccessor::urlOf(const FootprintImage& image) const {
    return urls::requireWeb(_urlProvider->GetTextureUrl(image));
}

DiskAssetAccessor::DiskAssetAccessor(std::shared_ptr<localCache::LocalCache> localCache,
                                     std::shared_ptr<AssetAccessor> fallbackAccessor,
                                     std::shared_ptr<FootprintJpegConverterService> jpegConverterService,
                                     std::shared_ptr<utils::RoutineExecutor> routineExecutor)
    : _localCache(std::move(localCache)),
      _fallbackAccessor(std::move(fallbackAccessor)),
      _jpegConverterService(std::move(jpegConverterService)),
      _routineExecutor(std::move(routineExecutor)) {}

void DiskAssetAccessor::describe(tarvo::Description<DiskAssetAccessor>& type) {
    type.constructor<localCache::LocalCache, AssetAccessor, FootprintJpegConverterService, utils::RoutineExecutor>(
        "localCache", "fallbackAccessor", "jpegConverterService", "routineExecutor");
}

TextureTask DiskAssetAccessor::GetTexture(const FootprintImage& image) {
    return madeNow([&] {
        // Used twice: for the first attempt, and again once a download has been stored and
        // converted. The path is worked out once, so both look at the same file.
        const auto load = [cache = _localCache, path = cachePaths::ofImage(image)] { return cache->loadTexture(path); };
        // Made at its start, so an image that loads from the disk costs no download. A failure of
        // the download or of the check ends this task, since there are then no bytes to show.
        const auto fetch = madeAtStart([self = handleOf(this), image, load] {
            return Tasks::continueWithTask(self->downloadChecked(image), [self, image, load](const core::Bytes& bytes) {
                // What cannot be stored, on a full or read-only disk, is shown all the same.
                const TaskPtr<> stored = madeNow([&] { return self->storeAndConvert(bytes, image); });
                // This inner fallback covers the write, the conversion and the second load alike.
                // Whichever fails, the texture is made from the bytes already in memory, without a
                // second download.
                return withFallback(Tasks::continueWithTask(stored, load),
                                    [self, bytes, image] { return self->textureOf(bytes, image); });
            });
        });
        return withFallback(load(), [fetch] { return fetch; });
    });
}

BytesTask DiskAssetAccessor::GetTextureBytes(const FootprintImage& image) {
    return _fallbackAccessor->GetTextureBytes(image);
}

// The fleet preloads some hundreds of pictures, and looking for all of them on the disk at once would lengthen the
// frame in which it comes by milliseconds.
TaskPtr<> DiskAssetAccessor::PreloadTexture(const FootprintImage& image) {
    // The path is worked out in the capture, during the call, and the disk is looked at only at
    // the start. Moving the path into the body would also move its exception there.
    return madeAtStart([self = handleOf(this), path = cachePaths::ofImage(image), image] {
        return self->_localCache->contains(path) ? succeeded() : self->downloadStoreAndConvert(image);
    });
}

// Built at its start, so that the preloading, which holds hundreds of these to its end, does not hold their bytes.
TaskPtr<> DiskAssetAccessor::downloadStoreAndConvert(const FootprintImage& image) {
    return madeAtStart([self = handleOf(this), image] {
        return Tasks::continueWithTask(self->downloadChecked(image), [self, image](const core::Bytes& bytes) {
            return self->storeAndConvert(bytes, image);
        });
    });
}

BytesTask DiskAssetAccessor::downloadChecked(const FootprintImage& image) {
    // The bytes come from the fallback accessor, past the cache, and reach the caller only if they
    // decode. Both users of this method store what they get, so the check has to stay in front of
    // them.
    return Tasks::continueWithTask(
        GetTextureBytes(image), [self = handleOf(this)](const core::Bytes& bytes) { return self->checkImage(bytes); });
}

BytesTask DiskAssetAccessor::checkImage(const core::Bytes& bytes) {
    const auto check = std::make_shared<halcyra::async::ThreadedTask<core::Bytes>>([bytes] {
        // The decoded image is dropped; what counts is that decoding throws on damaged data, which
        // fails the task before anything is stored.
        engine::decodeImage(core::asText(bytes));
        return core::Bytes(bytes);
    });
    return std::make_shared<RunOnUIThreadTask<core::Bytes>>(check, _routineExecutor->asComponent());
}

TaskPtr<> DiskAssetAccessor::storeAndConvert(const core::Bytes& bytes, const FootprintImage& image) {
    const int side = sideOf(image);
    // Captures the converter, cache, path and side by value, so it needs nothing from this object
    // when the write ends in a later frame.
    const auto convert = [converter = _jpegConverterService, cache = _localCache, path = cachePaths::ofImage(image),
                          side](const std::string& fullPath) {
        // The data may have been wiped between the write and this frame; then there is nothing to convert.
        if (cache->contains(path)) converter->convertFootprint(fullPath, side, side);
    };
    // The write yields the full path of the file, which the converter needs. The wrapper brings it
    // to the main thread first, because the conversion must run there.
    const auto stored = std::make_shared<RunOnUIThreadTask<std::string>>(
        _localCache->storeDataAsync(cachePaths::ofImage(image), bytes), _routineExecutor->asComponent());
    return Tasks::continueWith(stored, convert);
}

// As the converter would have made it of the stored file.
TextureTask DiskAssetAccessor::textureOf(const core::Bytes& bytes, const FootprintImage& image) {
    // Decoding, resizing and preparing the upload all happen on the worker; only the finished
    // texture crosses to the main thread. A 2000 by 1000 thumbnail becomes 126 by 126 here,
    // whatever its proportions.
    const auto make = std::make_shared<halcyra::async::ThreadedTask<TexturePtr>>([bytes, side = sideOf(image)] {
        auto texture =
            std::make_shared<engine::Texture>(engine::resize(engine::decodeImage(core::asText(bytes)), side, side),
                                              engine::TextureOptions{.mipmaps = true, .readable = false});
        texture->prepareUpload();
        return texture;
    });
    return std::make_shared<RunOnUIThreadTask<TexturePtr>>(make, _routineExecutor->asComponent());
}

}  // namespace kav::services::kavResourceAccessor
