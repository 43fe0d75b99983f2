/*
 * Colour values with component-wise arithmetic, usable at compile time; nothing clamps, so sums
 * and differences may leave the range 0 to 1, and the alpha is added and scaled like the other
 * components.
 */
#pragma once

#include <cstdint>

namespace engine {

/// sRGB components and a straight alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::hex(0x00ABD6)`
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // 0x00ABD6 splits into 0, 171 and 214, giving 0, about 0.67 and about 0.84; bits above the
        // lowest 24 are ignored.
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace engine
