/*
 * Turns UTF-8 text into decoded characters and an equally long list of colours. The reader walks a
 * shrinking view of the text, and each step takes an opening tag, a closing tag or one plain
 * character off its front. Open tags form a stack, so a closing tag brings back the colour around
 * it.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "core/text.h"

namespace engine {

namespace {

constexpr std::u32string_view OPENING = U"<color=";
constexpr std::u32string_view CLOSING = U"</color>";
// Includes the `>`, so a value has at most 11 characters. The limit keeps the search from running
// through the whole text when a tag has no end.
constexpr size_t LONGEST_VALUE = 12;

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000}, {"grey", 0x808080},   {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},  {"cyan", 0x00FFFF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"magenta", 0xFF00FF},
};

std::optional<Color> parseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS)
        if (value == name) return Color::hex(rgb);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    std::uint32_t number = 0;
    const char* end = value.data() + value.size();
    // Parsing stops at the first character that is no hex digit, so `#12G456` ends early and is
    // refused. Eight digits at most fit the 32 bits.
    if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return std::nullopt;
    // `#FF000080` splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return value.size() == 7 ? Color::hex(number) : Color::hex(number >> 8, static_cast<float>(number & 0xFF) / 255);
}

/// Takes an opening tag off the front of `text`, if one is there.
std::optional<Color> takeOpeningTag(std::u32string_view& text) {
    if (!text.starts_with(OPENING)) return std::nullopt;
    const size_t length = text.substr(OPENING.size(), LONGEST_VALUE).find(U'>');
    if (length == std::u32string_view::npos) return std::nullopt;
    const auto color = parseColor(core::encodeUtf8(text.substr(OPENING.size(), length)));
    // The view moves only once the colour is known, so the caller still finds a malformed tag
    // whole and reads it as characters.
    if (color) text.remove_prefix(OPENING.size() + length + 1);
    return color;
}

}  // namespace

ColoredText readMarkup(std::string_view text, bool richText) {
    const std::u32string decoded = core::decodeUtf8(text);
    ColoredText result;
    std::vector<Color> open;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto color = richText ? takeOpeningTag(rest) : std::nullopt) {
            open.push_back(*color);
        } else if (!open.empty() && rest.starts_with(CLOSING)) {
            open.pop_back();
            rest.remove_prefix(CLOSING.size());
        } else {
            result.characters += rest.front();
            result.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
            rest.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace engine
