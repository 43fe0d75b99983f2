#pragma once

namespace engine {

/// The weights of the one typeface. What it lacks comes from a fallback.
enum class Font { Light, Regular, Medium, SemiBold, Bold };

enum class FontStyle { Normal, Bold };

enum class TextAlignment { Left, Center, Right };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    Font font = Font::Regular;
    float size = 14;          ///< Of the em, in units.
    float letterSpacing = 0;  ///< Between letters, in ems.
    float lineSpacing = 1;    ///< Times the font's line height, which is 1.21 ems.
    float tabSize = 4;        ///< Spaces from one tab stop to the next.
    /// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=name>` and `</color>`. Anything else shows as it is.
    bool richText = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
