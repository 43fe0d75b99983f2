/*
 * Decodes an image file, converts it to the requested channel count and wraps it in a shared
 * texture whose pixels cannot be read back.
 */
#include "services/content/storage/textures.h"

#include "engine/image/codec.h"
#include "engine/render/texture.h"

namespace kav::services {

TexturePtr decodeTexture(std::string_view file, int channels) {
    return std::make_shared<engine::Texture>(engine::decodeImage(file).withChannels(channels),
                                             engine::TextureOptions{.readable = false});
}

}  // namespace kav::services
