/*
 * Scales a bitmap with stb_image_resize, after turning away empty sources and handing back those
 * that already fit.
 */
#include "engine/image/resize.h"

#include <stb_image_resize.h>

#include <new>

#include "core/errors.h"

namespace engine {

Bitmap resize(Bitmap source, int width, int height) {
    if (source.empty()) throw core::ArgumentError("An empty bitmap cannot be resized");
    if (width == source.width() && height == source.height()) return source;

    Bitmap result(width, height, source.channels());
    // Naming the alpha channel makes the filter weight colours by their alpha; grey and RGB have
    // none to name.
    const int alphaChannel = source.channels() == 4 ? 3 : STBIR_ALPHA_CHANNEL_NONE;
    // Both strides are 0 because bitmap rows have no padding.
    if (!stbir_resize_uint8_generic(source.pixels().data(), source.width(), source.height(), 0, result.pixels().data(),
                                    width, height, 0, source.channels(), alphaChannel, 0, STBIR_EDGE_CLAMP,
                                    STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr))
        throw std::bad_alloc();
    return result;
}

}  // namespace engine
