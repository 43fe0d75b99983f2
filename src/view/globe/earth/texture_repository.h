#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {
class Bitmap;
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
    /// Where set, the grey picture of the same name there takes the place of each picture's third channel, so that a
    /// shader reads both from one texture. Without one, that channel is white, as a missing texture is.
    std::string thirdChannelFolder;
    std::shared_ptr<Loaded> loaded = std::make_shared<Loaded>();

    /// Null when there is none of that name. It is read now unless it was loaded ahead; either way it is let go here.
    std::shared_ptr<engine::Texture> find(const std::string& name) const;

    /// Reads and decodes a picture and readies it for the graphics side, on any thread. Null when there is none.
    std::shared_ptr<engine::Texture> load(const engine::Resources& resources, const std::string& name) const;
    /// The picture as its texture will hold it, on any thread. Throws ArgumentError for a third channel of another
    /// size.
    std::optional<engine::Bitmap> decode(const engine::Resources& resources, const std::string& name) const;
    /// On the main thread. Nothing happens once a tile has asked for the name.
    void keep(const std::string& name, std::shared_ptr<engine::Texture> texture) const;
    /// Lets go of what was loaded ahead, or that a tile has taken the name, so that it may be loaded again.
    void forget(const std::string& name) const { loaded->erase(name); }
};

/// The relief's third channel holds the water, which the relief does not need.
struct TextureRepository {
    TileTextures color;
    TileTextures normal;
};

}  // namespace kav::view::orbitalPage::earth
