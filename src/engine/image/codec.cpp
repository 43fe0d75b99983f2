/*
 * Decodes JPEG through libjpeg-turbo and PNG through libpng, and encodes both. `decodeImage`
 * chooses by the first bytes; either decoder then reads the header, checks the announced size and
 * only after that allocates the bitmap it decodes into. Library handles and buffers have owners
 * that release them when an exception passes. Calls share no changing state, as each makes its own
 * decoder or encoder.
 */
#include "engine/image/codec.h"

#include <fmt/core.h>
#include <png.h>
#include <turbojpeg.h>

#include <limits>
#include <memory>
#include <new>
#include <span>

#include "core/errors.h"

namespace engine {
namespace {

constexpr std::string_view jpegSignature = "\xFF\xD8\xFF";
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

/// Throws for a size that no bitmap can have, before any memory is taken.
void checkAnnouncedSize(std::int64_t width, std::int64_t height) {
    if (!Bitmap::allowsSize(width, height))
        throw core::FormatError(fmt::format("An image of {}x{} pixels cannot be loaded", width, height));
}

// libpng gives sizes as unsigned 32-bit numbers. They arrive here as 64-bit ones and are narrowed
// to int only after the check, so a huge width cannot turn negative.
Bitmap announcedBitmap(std::int64_t width, std::int64_t height, int channels) {
    checkAnnouncedSize(width, height);
    return {static_cast<int>(width), static_cast<int>(height), channels};
}

using JpegCoder = std::unique_ptr<void, decltype(&tjDestroy)>;

JpegCoder own(tjhandle handle) {
    if (!handle) throw std::bad_alloc();
    return {handle, tjDestroy};
}

// Knows only grey and RGB: a four-channel bitmap has to be converted before it gets here, or its
// pixels would be read with the wrong stride.
int jpegPixelFormat(const Bitmap& bitmap) {
    return bitmap.channels() == 1 ? TJPF_GRAY : TJPF_RGB;
}

struct JpegHeader {
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
};

/// Nothing for a damaged header.
std::optional<JpegHeader> readHeader(tjhandle decoder, std::string_view bytes) {
    JpegHeader header;
    if (tjDecompressHeader3(decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &header.width,
                            &header.height, &header.subsampling, &header.colourSpace) != 0)
        return std::nullopt;
    return header;
}

/// The smallest of the decoder's scalings that keeps at least that size; none when there is no such.
tjscalingfactor scalingFor(const JpegHeader& header, int leastWidth, int leastHeight) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor best{1, 1};
    // The library may return null for the list, which then counts as empty and leaves the scale at
    // 1/1.
    for (const tjscalingfactor& factor : std::span(factors, factors ? count : 0)) {
        const bool keepsSize =
            TJSCALED(header.width, factor) >= leastWidth && TJSCALED(header.height, factor) >= leastHeight;
        // Compares the fractions by cross-multiplying: 1/2 replaces 1/1 because 1 * 1 < 1 * 2. For
        // a 4000x3000 picture and a least size of 1000x700, 1/4 gives 1000x750 and qualifies,
        // while 1/8 gives 500x375 and does not. Enlarging factors never beat the initial 1/1.
        if (keepsSize && factor.num * best.denom < best.num * factor.denom) best = factor;
    }
    return best;
}

Bitmap decodeJpeg(std::string_view bytes, int leastWidth, int leastHeight) {
    const JpegCoder decoder = own(tjInitDecompress());
    // The message comes from the decoder's latest error, so this has to be called before the
    // decoder is used again.
    const auto fail = [&] {
        throw core::FormatError(fmt::format("Unreadable JPEG: {}", tjGetErrorStr2(decoder.get())));
    };
    const std::optional<JpegHeader> header = readHeader(decoder.get(), bytes);
    if (!header) fail();
    // Applies to the full size, so a JPEG beyond the limits is refused even if its scaled version
    // would fit.
    checkAnnouncedSize(header->width, header->height);

    const tjscalingfactor scaling = scalingFor(*header, leastWidth, leastHeight);
    Bitmap bitmap(TJSCALED(header->width, scaling), TJSCALED(header->height, scaling),
                  header->colourSpace == TJCS_GRAY ? 1 : 3);
    // A file that is cut short only raises a warning, and one with endless scans would take minutes.
    const int flags = TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    // The decoder derives its scaling from the width and height passed here, so they must be the
    // `TJSCALED` values. The pitch of 0 means rows without padding, as `Bitmap` stores them.
    if (tjDecompress2(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      bitmap.pixels().data(), bitmap.width(), 0, bitmap.height(), jpegPixelFormat(bitmap), flags) != 0)
        fail();
    return bitmap;
}

/// libpng's description of an image, with what the library hangs on it.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    // Also runs when reading fails halfway. The fields not named in the constructor start at zero,
    // so there is nothing to free if no read or write began.
    ~Png() { png_image_free(this); }

    int channels() const {
        // Alpha is tested first, so grey with transparency becomes four channels, there being no
        // two-channel bitmap.
        if (format & PNG_FORMAT_FLAG_ALPHA) return 4;
        return format & PNG_FORMAT_FLAG_COLOR ? 3 : 1;
    }

    void setChannels(int channels) {
        format = channels == 1 ? PNG_FORMAT_GRAY : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    }
};

Bitmap decodePng(std::string_view bytes) {
    Png png;
    const auto check = [&](int succeeded) {
        if (!succeeded) throw core::FormatError(fmt::format("Unreadable PNG: {}", png.message));
    };
    check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));

    Bitmap bitmap = announcedBitmap(png.width, png.height, png.channels());
    // Replaces the format found in the file, which may stand for a palette or 16-bit values, with
    // 8-bit channels that match the bitmap's layout.
    png.setChannels(bitmap.channels());
    // Without this, 16-bit files are taken for linear light and come out too bright.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // No background colour is needed, since a file with alpha keeps it in the four-channel format.
    check(png_image_finish_read(&png, nullptr, bitmap.pixels().data(), 0, nullptr));
    return bitmap;
}

void requirePixels(const Bitmap& bitmap) {
    if (bitmap.empty()) throw core::ArgumentError("An empty bitmap cannot be encoded");
}

}  // namespace

Bitmap decodeImage(std::string_view bytes) {
    // No smaller scale keeps that much.
    constexpr int WHOLE = std::numeric_limits<int>::max();
    return decodeImage(bytes, WHOLE, WHOLE);
}

Bitmap decodeImage(std::string_view bytes, int leastWidth, int leastHeight) {
    if (bytes.starts_with(jpegSignature)) return decodeJpeg(bytes, leastWidth, leastHeight);
    if (bytes.starts_with(pngSignature)) return decodePng(bytes);
    throw core::FormatError("The image is neither a JPEG nor a PNG");
}

std::optional<std::array<int, 2>> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with(jpegSignature)) return std::nullopt;
    // The temporary decoder lives until the end of this statement, long enough for `readHeader` to
    // use its handle.
    const std::optional<JpegHeader> header = readHeader(own(tjInitDecompress()).get(), bytes);
    return header ? std::optional(std::array{header->width, header->height}) : std::nullopt;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    requirePixels(bitmap);
    // Recurses once at most, as the converted copy has three channels.
    if (bitmap.channels() == 4) return encodeJpeg(bitmap.withChannels(3), quality);

    const JpegCoder encoder = own(tjInitCompress());
    // Starting from null lets the library allocate the buffer and report its length in `size`.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(encoder.get(), bitmap.pixels().data(), bitmap.width(), 0, bitmap.height(), jpegPixelFormat(bitmap),
                    &data, &size, bitmap.channels() == 1 ? TJSAMP_GRAY : TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    // Takes ownership before the status is checked, so the buffer is freed on failure too; on
    // success the string copies the bytes first.
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owner(data, tjFree);
    if (status != 0) throw core::ArgumentError(fmt::format("Cannot encode a JPEG: {}", tjGetErrorStr2(encoder.get())));
    return {reinterpret_cast<const char*>(data), size};
}

std::string encodePng(const Bitmap& bitmap) {
    requirePixels(bitmap);
    Png png;
    png.width = bitmap.width();
    png.height = bitmap.height();
    png.setChannels(bitmap.channels());

    // An upper bound computed from the size and format set above, so a single write is enough. The
    // call then replaces `size` with the length really used, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.pixels().data(), 0, nullptr))
        throw core::ArgumentError(fmt::format("Cannot encode a PNG: {}", png.message));
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace engine
