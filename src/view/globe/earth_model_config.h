#pragma once

namespace kav::view::orbitalPage::common {

/// How finely the earth is tiled. It is bound only in the globe page's own container.
class EarthModelConfig {
public:
    EarthModelConfig() = default;
    constexpr EarthModelConfig(int level, int tesselationCount) : _level(level), _tesselationCount(tesselationCount) {}

    /// The globe is cut into 2^(level + 1) columns and 2^level rows of tiles.
    int level() const { return _level; }
    /// Quads along each side of a tile.
    int tesselationCount() const { return _tesselationCount; }

private:
    int _level = 0;
    int _tesselationCount = 0;
};

}  // namespace kav::view::orbitalPage::common
