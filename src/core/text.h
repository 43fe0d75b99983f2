#pragma once

#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, handled by character and the same under every locale.
namespace core {

/// The characters of a text; each invalid sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

size_t characterCount(std::string_view text);

/// Up to `count` characters from the one numbered `first`; empty when there are not that many.
/// Not used by the application; kept for cutting texts by characters rather than bytes.
std::string substring(std::string_view text, size_t first, size_t count = std::string::npos);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Dictionary order: negative when `a` comes first, 0 when they are equal, else positive.
int collate(std::string_view a, std::string_view b);

/// Without the white space at both ends.
std::string trim(std::string_view text);

/// The pieces between the separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

/// The lines, ended by LF, CR LF or CR. The last line's end opens no further line.
std::vector<std::string> splitLines(std::string_view text);

/// The text on one line: each line break that Unicode knows is written as an escape, LF as \n, CR as \r, and VT, FF,
/// NEL, LS and PS as \u and four hexadecimal digits, such as \u2028. The rest stays as it is, backslashes too.
std::string escapeLineBreaks(std::string_view text);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view withoutByteOrderMark(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

}  // namespace core
