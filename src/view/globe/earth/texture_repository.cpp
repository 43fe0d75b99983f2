#include "view/globe/earth/texture_repository.h"

#include <utility>

#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"

namespace kav::view::orbitalPage::earth {

std::shared_ptr<engine::Texture> TileTextures::find(const std::string& name) const {
    const auto [entry, isNew] = loaded->try_emplace(name);
    return isNew ? load(engine::resources(), name) : std::exchange(entry->second, nullptr);
}

std::shared_ptr<engine::Texture> TileTextures::load(const engine::Resources& resources, const std::string& name) const {
    const auto bytes = resources.find(folder + "/" + name);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture>(
        engine::decodeImage(*bytes), engine::TextureOptions{.mipmaps = mipmaps, .readable = false}, name);
    texture->prepareUpload();
    return texture;
}

void TileTextures::keep(const std::string& name, std::shared_ptr<engine::Texture> texture) const {
    loaded->try_emplace(name, std::move(texture));
}

}  // namespace kav::view::orbitalPage::earth
