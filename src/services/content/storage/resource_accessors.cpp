/*
 * Reads content either from the resources packaged with the application or over web requests, and
 * gives both as tasks. Packaged paths are first brought to the packaged layout and logged. The URL
 * readers chain a conversion onto the GET task, so the response becomes a texture or a text once
 * it has arrived.
 */
#include "services/content/storage/resource_accessors.h"

#include "core/text.h"
#include "engine/engine.h"
#include "engine/storage/resources.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/network/www/www_http_service.h"
#include "services/content/storage/cache_paths.h"
#include "services/content/storage/textures.h"
#include "services/content/task_building.h"

namespace kav::services::resourceAccessor {

using halcyra::network::HttpResponsePtr;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<EngineResourceAccessor>();

std::string announceLoading(const std::string& path) {
    std::string fixedPath = kavResourceAccessor::cachePaths::packaged(path);
    logger.Debug("Loading " + fixedPath);
    return fixedPath;
}

std::string withoutExtension(std::string path) {
    const size_t last = path.find_last_of("./");
    // Cuts only when the last dot comes after the last slash: "a/b.json" gives "a/b", but "a.b/c"
    // stays whole. Dots left at the end go too, so "a/b..json" also gives "a/b".
    if (last != std::string::npos && path[last] == '.') path.erase(last);
    while (path.ends_with('.')) path.pop_back();
    return path;
}

}  // namespace

TextureTask EngineResourceAccessor::loadTexture(const std::string& path) {
    // Both the reading and the decoding happen during this call, and madeNow turns their
    // exceptions into a failed task. Three channels drop any alpha.
    return madeNow([&] { return succeededWith(decodeTexture(engine::resources().read(announceLoading(path)), 3)); });
}

TextTask EngineResourceAccessor::loadTextAsset(const std::string& path) {
    return Tasks::create([path]() -> model::OptionalText {
        const auto text = engine::resources().find(withoutExtension(announceLoading(path)));
        // An absent resource is a normal result here, not a failure, so callers must check for it.
        return text ? model::OptionalText(core::withoutByteOrderMark(*text)) : std::nullopt;
    });
}

TextureTask UrlReader::textureAt(const std::string& url) const {
    return Tasks::continueWith(_wwwHttpService->getGETTask(url, std::nullopt),
                               [](const HttpResponsePtr& response) { return response->asReadOnlyTexture(); });
}

TextTask UrlReader::textAt(const std::string& url) const {
    return Tasks::continueWith(_wwwHttpService->getGETTask(url, std::nullopt),
                               [](const HttpResponsePtr& response) { return model::OptionalText(response->text()); });
}

std::string HttpResourceAccessor::urlOf(const std::string& path) const {
    // No slash is added, so the base URL must end with its own: "data/json/a.json" gives the base
    // followed by "json/a.json".
    return _baseUrl + core::replaceAll(path, "data/", "");
}

}  // namespace kav::services::resourceAccessor
