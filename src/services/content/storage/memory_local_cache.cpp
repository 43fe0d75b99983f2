/*
 * Keeps stored files as bytes in one map and the textures decoded from them in another. A texture
 * is decoded when it is first loaded and then shared by later loads, until both maps are cleared
 * together.
 */
#include "services/content/storage/memory_local_cache.h"

#include "services/content/storage/textures.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor::localCache {

// The task holds a handle and a copy of the path, so it depends neither on the caller's string nor
// on the cache living on.
TextureTask MemoryLocalCache::loadTexture(const std::string& path) {
    return Tasks::create([self = handleOf(this), path] { return self->textureOf(path); });
}

TextTask MemoryLocalCache::loadTextAsset(const std::string& path) {
    return Tasks::create([self = handleOf(this), path] { return model::OptionalText(self->_dataCache.at(path)); });
}

bool MemoryLocalCache::contains(const std::string& path) {
    return _textureCache.contains(path) || _dataCache.contains(path);
}

void MemoryLocalCache::storeText(const std::string& path, std::string_view text) {
    _dataCache[path] = text;
}

std::string MemoryLocalCache::storeData(const std::string& path, const core::Bytes& bytes) {
    storeText(path, core::asText(bytes));
    return path;
}

TaskPtr<std::string> MemoryLocalCache::storeDataAsync(const std::string& path, core::Bytes bytes) {
    // The bytes are in the map before the task exists. The result is the cache path itself, as
    // there is no file to name.
    return succeededWith(storeData(path, bytes));
}

void MemoryLocalCache::Clear() {
    _textureCache.clear();
    _dataCache.clear();
}

TexturePtr MemoryLocalCache::textureOf(const std::string& path) {
    if (const auto texture = _textureCache.find(path); texture != _textureCache.end()) return texture->second;

    const auto data = _dataCache.find(path);
    if (data == _dataCache.end())
        throw core::ArgumentError("Texture not present in memory cache, either as byte[] or Texture2D");
    // Decoding comes before the insertion, so bytes that do not decode leave no entry and the next
    // load tries again. Four channels keep the alpha.
    return _textureCache.emplace(path, decodeTexture(data->second, 4)).first->second;
}

}  // namespace kav::services::kavResourceAccessor::localCache
