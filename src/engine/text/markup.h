#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/color.h"

namespace engine {

/// Characters, each with the colour that markup gave it.
struct ColoredText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

/// With `richText`, takes out the colour tags, which may nest. A tag that is malformed or closes nothing stays as text.
ColoredText readMarkup(std::string_view text, bool richText);

}  // namespace engine
