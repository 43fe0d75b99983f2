#pragma once

#include <string>
#include <vector>

#include "engine/image/bitmap.h"
#include "engine/render/gl/gpu_name.h"

namespace engine {

struct TextureOptions {
    bool mipmaps = false;
    bool readable = true;  ///< Otherwise the pixels are let go once the graphics side has them.
    bool repeat = false;   ///< Otherwise the edge texels go on outwards.
};

/// A picture that materials and raw images show, held by `shared_ptr`. It may be made and dropped on any thread, and
/// needs no graphics context until it is drawn. Shaders find the bitmap's top row at v = 1, filtered bilinearly, with
/// the colour multiplied by the alpha.
class Texture {
public:
    /// Throws ArgumentError for an empty bitmap.
    explicit Texture(Bitmap bitmap, TextureOptions options = {}, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }

    bool isReadable() const { return _options.readable; }
    /// Throws InvalidOperationError unless the texture is readable.
    const Bitmap& bitmap() const;

    /// Does at once, on this thread, what its upload would otherwise do on the main thread, so that the upload is only
    /// a copy. Before the texture is shared with another thread.
    void prepareUpload();

protected:
    /// Without content.
    Texture(int width, int height);
    /// Drops the content.
    void reallocate(int width, int height);

private:
    friend class Device;

    int _width = 0;
    int _height = 0;
    TextureOptions _options;
    int _channels = 4;
    std::string _name;
    mutable Bitmap _bitmap;
    /// Made by `prepareUpload`, and let go by the upload.
    mutable std::vector<Bitmap> _levels;
    mutable GpuName _gpu;
};

}  // namespace engine
