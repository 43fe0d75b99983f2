#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace kav::view::orbitalPage::earth {

/// The tiles' textures of one kind: the pictures in a folder of the resources. Copies share what was loaded ahead.
struct TileTextures {
    /// By name, on the main thread. A name whose texture a tile has taken stays, without texture.
    using Loaded = std::unordered_map<std::string, std::shared_ptr<engine::Texture>>;

    std::string folder;
    bool mipmaps = false;
    std::shared_ptr<Loaded> loaded = std::make_shared<Loaded>();

    /// Null when there is none of that name. It is read now unless it was loaded ahead; either way it is let go here.
    std::shared_ptr<engine::Texture> find(const std::string& name) const;

    /// Reads and decodes a picture and readies it for the graphics side, on any thread. Null when there is none.
    std::shared_ptr<engine::Texture> load(const engine::Resources& resources, const std::string& name) const;
    /// On the main thread. Nothing happens once a tile has asked for the name.
    void keep(const std::string& name, std::shared_ptr<engine::Texture> texture) const;
};

struct TextureRepository {
    TileTextures color;
    TileTextures normal;
    TileTextures specular;
};

}  // namespace kav::view::orbitalPage::earth
