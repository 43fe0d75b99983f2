#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bake/fleet/canvas.h"

struct hb_font_t;

namespace bake::fleet {

enum class Align { left, centre };

struct Lettering {
    float size = 16;  ///< Of the em, in pixels.
    Align align = Align::left;
    float spacing = 0;      ///< Added between letters, in ems.
    float maxWidth = 1e6f;  ///< A wider text is set smaller.
};

/// A font file that turns texts into shapes. Safe from several threads at once.
class Typeface {
public:
    /// Throws IoError when the file cannot be read.
    explicit Typeface(const std::string& path);

    /// One line, its capitals vertically centred on `anchor`.
    Shape write(std::string_view text, Point anchor, const Lettering& lettering) const;

private:
    /// Outlines in ems, from the left end of the baseline, y upwards.
    struct Line {
        Shape outlines;
        float width = 0;
    };
    Line set(std::string_view text, float spacing) const;

    std::shared_ptr<hb_font_t> _font;
};

/// The weights of Inter that maps and logos are lettered in.
struct Typefaces {
    explicit Typefaces(const std::string& folder)
        : medium(folder + "/Inter-Medium.otf"),
          semibold(folder + "/Inter-SemiBold.otf"),
          heavy(folder + "/Inter-ExtraBold.otf") {}

    Typeface medium;
    Typeface semibold;
    Typeface heavy;
};

}  // namespace bake::fleet
