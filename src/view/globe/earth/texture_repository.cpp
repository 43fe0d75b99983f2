#include "view/globe/earth/texture_repository.h"

#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"

namespace kav::view::orbitalPage::earth {

std::shared_ptr<engine::Texture> TileTextures::find(const std::string& name) const {
    const auto bytes = engine::resources().find(folder + "/" + name);
    if (!bytes) return nullptr;
    return std::make_shared<engine::Texture>(engine::decodeImage(*bytes),
                                             engine::TextureOptions{.mipmaps = mipmaps, .readable = false}, name);
}

}  // namespace kav::view::orbitalPage::earth
