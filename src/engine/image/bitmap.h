#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

namespace detail {

void* allocatePixels(std::size_t bytes);
void freePixels(void* block, std::size_t bytes);

}  // namespace detail

/// Gives each large block pages of its own, so that freeing it gives its memory back at once, on whatever thread it was
/// made: pictures are large, and those decoded on workers would otherwise leave holes in the workers' heaps.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    explicit PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(detail::allocatePixels(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { detail::freePixels(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }
};

/// A picture in memory: 8 bits a channel, rows from top to bottom without padding.
/// One channel is grey, three are RGB, four are RGBA with the colour not multiplied by the alpha.
class Bitmap {
public:
    static constexpr int maxSide = 16384;
    static constexpr int maxPixels = 1 << 25;

    /// Whether a bitmap of that size may exist.
    static bool allowsSize(std::int64_t width, std::int64_t height);

    /// No pixels at all.
    Bitmap() = default;

    /// Every value is 0. Throws ArgumentError for a size that is not allowed or another number of channels.
    Bitmap(int width, int height, int channels);

    int width() const { return _width; }
    int height() const { return _height; }
    int channels() const { return _channels; }
    bool empty() const { return _pixels.empty(); }

    std::span<std::uint8_t> pixels() { return _pixels; }
    std::span<const std::uint8_t> pixels() const { return _pixels; }

    /// The values of one row, or of one pixel. Throw ArgumentError outside the picture.
    std::span<std::uint8_t> row(int y) { return pixels().subspan(offsetOf(0, y), rowSize()); }
    std::span<const std::uint8_t> row(int y) const { return pixels().subspan(offsetOf(0, y), rowSize()); }
    std::span<std::uint8_t> pixel(int x, int y) { return pixels().subspan(offsetOf(x, y), _channels); }
    std::span<const std::uint8_t> pixel(int x, int y) const { return pixels().subspan(offsetOf(x, y), _channels); }

    /// A copy with that many channels. An alpha that goes is blended over white; one that comes is opaque.
    Bitmap withChannels(int channels) const;

    /// Swaps top and bottom, as between a file and a texture or a frame buffer.
    void flipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t rowSize() const { return static_cast<std::size_t>(_width) * _channels; }
    std::size_t offsetOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    int _channels = 0;
    std::vector<std::uint8_t, PixelAllocator<std::uint8_t>> _pixels;
};

}  // namespace engine
