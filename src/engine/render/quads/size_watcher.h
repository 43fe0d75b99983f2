#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/geometry/math.h"

namespace engine {

/// Tells sizes that hold still from sizes that are changing, by nothing but the sizes drawn frame after frame.
/// A picture made for a changing size would be used once.
class SizeWatcher {
public:
    void beginFrame(std::int64_t frame);

    /// True for a size that the last frame drawn did not have, while new sizes came in the frame before this too.
    bool isChanging(Vector2 size);

private:
    std::unordered_set<std::uint64_t> _current;
    std::unordered_set<std::uint64_t> _previous;
    std::int64_t _frame = 0;
    std::int64_t _lastFrameWithNewSize = -2;
    bool _inMotion = false;
};

/// The next size up from a series with four steps to each doubling.
float stockSize(float pixels);

}  // namespace engine
