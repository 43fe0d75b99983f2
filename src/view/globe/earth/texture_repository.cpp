/*
 * Turns pictures from the resources into textures and hands each one out once. A texture loaded
 * ahead goes through load, then keep, and waits in the shared map until find takes it; otherwise
 * find loads it on the spot.
 */
#include "view/globe/earth/texture_repository.h"

#include <optional>
#include <span>
#include <utility>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/image/bitmap.h"
#include "engine/image/codec.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"

namespace kav::view::orbitalPage::earth {

namespace {

void replaceThirdChannel(engine::Bitmap& picture, const std::optional<std::string>& greyBytes) {
    if (picture.channels() < 3) picture = picture.withChannels(3);
    const engine::Bitmap grey = greyBytes ? engine::decodeImage(*greyBytes).withChannels(1) : engine::Bitmap();
    // The grey picture is read below by the index of the picture's texel, so both need the same
    // dimensions.
    if (greyBytes && (grey.width() != picture.width() || grey.height() != picture.height()))
        throw core::ArgumentError("A third channel must be as large as its picture");
    const std::span<std::uint8_t> values = picture.pixels();
    // With 4 channels this writes bytes 2, 6, 10 and so on, leaving the others alone.
    for (size_t texel = 0, at = 2; at < values.size(); ++texel, at += picture.channels())
        values[at] = greyBytes ? grey.pixels()[texel] : 255;
}

}  // namespace

std::shared_ptr<engine::Texture> TileTextures::find(const std::string& name) const {
    // Asking leaves an entry without texture, which marks the name as taken: a later keep does
    // nothing, and another find returns null until forget erases the entry.
    const auto [entry, isNew] = loaded->try_emplace(name);
    return isNew ? load(engine::resources(), name) : std::exchange(entry->second, nullptr);
}

std::shared_ptr<engine::Texture> TileTextures::load(const engine::Resources& resources, const std::string& name) const {
    std::optional<engine::Bitmap> picture = decode(resources, name);
    if (!picture) return nullptr;
    auto texture = std::make_shared<engine::Texture>(
        std::move(*picture), engine::TextureOptions{.mipmaps = mipmaps, .readable = false}, name);
    texture->prepareUpload();
    return texture;
}

std::optional<engine::Bitmap> TileTextures::decode(const engine::Resources& resources, const std::string& name) const {
    const auto bytes = resources.find(folder + "/" + name);
    if (!bytes) return std::nullopt;
    engine::Bitmap picture = engine::decodeImage(*bytes);
    if (!thirdChannelFolder.empty()) replaceThirdChannel(picture, resources.find(thirdChannelFolder + "/" + name));
    return picture;
}

void TileTextures::keep(const std::string& name, std::shared_ptr<engine::Texture> texture) const {
    // An entry already there wins, whether it holds a texture or marks the name as taken.
    loaded->try_emplace(name, std::move(texture));
}

}  // namespace kav::view::orbitalPage::earth
