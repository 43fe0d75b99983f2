#pragma once

#include "engine/geometry/color.h"
#include "engine/text/text_style.h"

/// The look, in a few words: a lit earth in dark space, quiet frosted panels, hairlines and one accent colour.
/// Measures are in units of one pixel at 96 dpi.
namespace kav::recipes::theme {

using engine::Color;
using engine::Font;
using engine::TextStyle;

inline constexpr Color SPACE = Color::hex(0x040914);
inline constexpr Color PANEL = Color::hex(0x091428);
inline constexpr Color PANEL_OVER_BLUR = PANEL.withAlpha(0.74f);
inline constexpr Color PANEL_WITHOUT_BLUR = PANEL.withAlpha(0.96f);
inline constexpr Color FIELD = Color::hex(0x1C2638);  ///< RAISED on PANEL, for what must hide what lies behind it.
inline constexpr Color BORDER = engine::WHITE.withAlpha(0.16f);
inline constexpr Color DIVIDER = engine::WHITE.withAlpha(0.08f);
inline constexpr Color RAISED = engine::WHITE.withAlpha(0.08f);  ///< Fields, section headers and keys.

inline constexpr Color TEXT = engine::WHITE;
inline constexpr Color QUIET = Color::hex(0x9DB1C9);
inline constexpr Color ON_ACCENT = Color::hex(0x04121F);
inline constexpr Color ACCENT = Color::hex(0x00ABD6);
inline constexpr Color LIGHT_ACCENT = Color::hex(0x5FD4F2);  ///< For lettering and thin lines, where ACCENT is dim.

inline constexpr Color C_BAND = Color::hex(0xFFB020);
inline constexpr Color KU_BAND = Color::hex(0x2EE6A6);
inline constexpr Color KA_BAND = Color::hex(0xFF5FA2);
inline constexpr Color OTHER_BAND = Color::hex(0xC9D4E3);
inline constexpr float BAND_SURFACE_ALPHA = 0.28f;

inline constexpr TextStyle HEADLINE{.font = Font::SemiBold, .size = 22};
inline constexpr TextStyle TITLE{.font = Font::SemiBold, .size = 18};
inline constexpr TextStyle EMPHASIS{.font = Font::SemiBold, .size = 15};
inline constexpr TextStyle BODY{.font = Font::Regular, .size = 14};
inline constexpr TextStyle PARAGRAPH{.font = Font::Regular, .size = 14, .lineSpacing = 1.2f};
inline constexpr TextStyle NOTE{.font = Font::Regular, .size = 13, .lineSpacing = 1.15f};
inline constexpr TextStyle TAB{.font = Font::Medium, .size = 12};
// These two are for capitals.
inline constexpr TextStyle SECTION{.font = Font::SemiBold, .size = 12, .letterSpacing = 0.09f};
inline constexpr TextStyle CAPTION{.font = Font::SemiBold, .size = 11, .letterSpacing = 0.09f};

inline constexpr float ROW = 44;  ///< Also the least that a finger is asked to hit.
inline constexpr float HEADER = 56;
inline constexpr float PADDING = 20;
inline constexpr float SCREEN_MARGIN = 24;
inline constexpr float ICON = 24;
inline constexpr float SMALL_ICON = 20;

}  // namespace kav::recipes::theme
