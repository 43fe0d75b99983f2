#include "engine/render/quads/size_watcher.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

constexpr float SMALLEST_STOCK_SIZE = 4;

/// Drops the last bits, in which the same size differs from one calculation to the next.
std::uint64_t rounded(float value) {
    return (std::bit_cast<std::uint32_t>(value) + 0x80) >> 8;
}

}  // namespace

void SizeWatcher::beginFrame(std::int64_t frame) {
    _previous.swap(_current);
    _current.clear();
    _frame = frame;
    _inMotion = _lastFrameWithNewSize == frame - 1;
}

bool SizeWatcher::isChanging(Vector2 size) {
    const std::uint64_t key = rounded(size.x) << 32 | rounded(size.y);
    _current.insert(key);
    if (_previous.contains(key)) return false;
    _lastFrameWithNewSize = _frame;
    return _inMotion;
}

float stockSize(float pixels) {
    return std::exp2(std::ceil(std::log2(std::max(pixels, SMALLEST_STOCK_SIZE)) * 4) / 4);
}

}  // namespace engine
