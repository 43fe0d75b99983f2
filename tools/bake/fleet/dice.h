#pragma once

#include <cstdint>
#include <string_view>

namespace bake::fleet {

/// Random numbers that depend on nothing but a name, so that adding to the fleet changes nothing else in it.
class Dice {
public:
    explicit Dice(std::string_view name) {
        for (const char c : name) _state = (_state ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }

    double between(double low, double high) { return low + (high - low) * static_cast<double>(next()) * 0x1p-32; }

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(between(0, count)); }

private:
    std::uint32_t next() {
        _state = _state * 6364136223846793005 + 1442695040888963407;
        return static_cast<std::uint32_t>(_state >> 32);
    }

    std::uint64_t _state = 0xcbf29ce484222325;
};

}  // namespace bake::fleet
