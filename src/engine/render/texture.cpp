/*
 * Keeps a texture's pixels, mip levels and graphics names in step: levels are built from the
 * bitmap, and a new size drops them along with the names.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "engine/render/pixels.h"
#include "engine/render/render_texture.h"

namespace engine {

Texture::Texture(Bitmap bitmap, TextureOptions options, std::string name)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _options(options),
      _channels(bitmap.channels()),
      _name(std::move(name)),
      _bitmap(std::move(bitmap)) {
    // Tests the member, as the parameter has been moved from by now.
    if (_bitmap.empty()) throw core::ArgumentError("A texture needs pixels");
}

Texture::Texture(int width, int height) : _options{.readable = false} {
    reallocate(width, height);
}

const Bitmap& Texture::bitmap() const {
    if (!isReadable()) throw core::InvalidOperationError("The texture is not readable");
    return _bitmap;
}

void Texture::prepareUpload() {
    if (!_levels.empty() || _bitmap.empty()) return;
    // An unreadable texture gives up its bitmap here, so the levels hold its only pixels until the
    // upload.
    _levels = textureLevels(_options.readable ? _bitmap : std::exchange(_bitmap, {}), _options.mipmaps);
}

void Texture::reallocate(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _levels.clear();
    _gpu = {};
}

void RenderTexture::resize(int newWidth, int newHeight) {
    // Compares clamped sides, so asking a 1 by 5 target for 0 by 5 keeps its content.
    if (std::max(newWidth, 1) == width() && std::max(newHeight, 1) == height()) return;
    reallocate(newWidth, newHeight);
    _depth = {};
    _framebuffer = {};
}

}  // namespace engine
