#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace kav::view::orbitalPage::earth {

/// The tiles' textures of one kind: the pictures in a folder of the resources, read when they are asked for.
struct TileTextures {
    std::string folder;
    bool mipmaps = false;

    /// Null when there is none of that name.
    std::shared_ptr<engine::Texture> find(const std::string& name) const;
};

struct TextureRepository {
    TileTextures color;
    TileTextures normal;
    TileTextures specular;
};

}  // namespace kav::view::orbitalPage::earth
