/*
 * Holds pixel storage, converts between channel counts and flips pictures. The constructor checks
 * size and channel count before it takes memory, which keeps the later offset arithmetic in range.
 * Access to rows and pixels goes through `offsetOf`, which checks the coordinates.
 */
#include "engine/image/bitmap.h"

#include <fmt/core.h>
#include <sys/mman.h>

#include <algorithm>
#include <new>

#include "core/errors.h"

namespace engine {
namespace {

constexpr int opaque = 255;

/// Below it, a block comes from the heap.
constexpr std::size_t LARGE_BLOCK = 64 * 1024;

std::uint8_t overWhite(int value, int alpha) {
    // Half the divisor is added to round to the nearest: value 0 at alpha 128 gives (0 + 32385 +
    // 127) / 255 = 127. At alpha 255 the value comes back unchanged.
    return static_cast<std::uint8_t>((value * alpha + 255 * (opaque - alpha) + opaque / 2) / opaque);
}

int luminance(int red, int green, int blue) {
    // The weights add up to 256, so white stays 255 and equal components keep their value.
    return (77 * red + 150 * green + 29 * blue + 128) / 256;
}

void convertPixel(const std::uint8_t* from, int fromChannels, std::uint8_t* to, int toChannels) {
    const int red = from[0];
    const int green = fromChannels == 1 ? red : from[1];
    const int blue = fromChannels == 1 ? red : from[2];
    const int alpha = fromChannels == 4 ? from[3] : opaque;
    if (toChannels == 1) {
        to[0] = overWhite(luminance(red, green, blue), alpha);
        return;
    }
    to[0] = overWhite(red, alpha);
    to[1] = overWhite(green, alpha);
    to[2] = overWhite(blue, alpha);
    if (toChannels == 4) to[3] = opaque;
}

}  // namespace

void* detail::allocatePixels(std::size_t bytes) {
    if (bytes < LARGE_BLOCK) return ::operator new(bytes);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void detail::freePixels(void* block, std::size_t bytes) {
    // Must be given the same byte count as `allocatePixels`, since the count alone decides which
    // way the block was obtained.
    if (bytes < LARGE_BLOCK)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

bool Bitmap::allowsSize(std::int64_t width, std::int64_t height) {
    // The sides are bounded before they are multiplied, so the product cannot overflow. 16384 by
    // 2048 is exactly `maxPixels` and still allowed.
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

Bitmap::Bitmap(int width, int height, int channels) : _width(width), _height(height), _channels(channels) {
    if (!allowsSize(width, height) || (channels != 1 && channels != 3 && channels != 4))
        throw core::ArgumentError(fmt::format("A bitmap cannot be {}x{} with {} channels", width, height, channels));
    _pixels.resize(rowSize() * height);
}

Bitmap Bitmap::withChannels(int channels) const {
    // An empty bitmap must return here, because the constructor below refuses a size of 0x0.
    if (channels == _channels || empty()) return *this;
    Bitmap result(_width, _height, channels);
    std::uint8_t* to = result._pixels.data();
    const std::uint8_t* const end = _pixels.data() + _pixels.size();
    for (const std::uint8_t* from = _pixels.data(); from != end; from += _channels, to += channels)
        convertPixel(from, _channels, to, channels);
    return result;
}

void Bitmap::flipVertically() {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < _height / 2; ++y) {
        const auto upper = row(y);
        std::swap_ranges(upper.begin(), upper.end(), row(_height - 1 - y).begin());
    }
}

std::size_t Bitmap::offsetOf(int x, int y) const {
    // A bitmap that was moved from keeps its width and height but has no pixels, hence the test
    // for `empty`.
    if (x < 0 || y < 0 || x >= _width || y >= _height || empty())
        throw core::ArgumentError(fmt::format("Pixel ({}, {}) lies outside a {}x{} bitmap", x, y, _width, _height));
    return rowSize() * y + static_cast<std::size_t>(x) * _channels;
}

}  // namespace engine
