/*
 * Handles UTF-8 text by code point. Decoding, counting, cutting and trimming all move an offset
 * through nextCharacter, so they agree on where characters begin, even in invalid text. Changing
 * case decodes, maps and encodes again, while splitting and replacing work on the bytes directly.
 */
#include "core/text.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "core/errors.h"

namespace core {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Reads the character at `offset` and moves past it.
char32_t nextCharacter(std::string_view text, size_t& offset) {
    UChar32 character = 0;
    // Needs an offset below the size, which each caller tests first. It moves at least one byte
    // on, so their loops end.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

size_t skipCharacters(std::string_view text, size_t offset, size_t count) {
    // Stops at the end of the text, so a count of npos means all the rest.
    for (; count > 0 && offset < text.size(); --count) nextCharacter(text, offset);
    return offset;
}

// One character for one, so that a text keeps its length and a prefix stays a prefix.
std::string mapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = decodeUtf8(text);
    // These maps give one character for one, so "ß", whose capital form is two letters, stays as
    // it is in upper case.
    for (char32_t& character : characters) character = static_cast<char32_t>(map(static_cast<UChar32>(character)));
    return encodeUtf8(characters);
}

const icu::Collator& rootCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::Collator>(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }();
    return required(collator, "The collation data");
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so the byte count is always room enough.
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) characters += nextCharacter(text, offset);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (char32_t character : characters) {
        // Has to come before the append, because the unsafe macro checks nothing and would write
        // bytes that are not UTF-8.
        if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = REPLACEMENT_CHARACTER;
        char bytes[U8_MAX_LENGTH];
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        text.append(bytes, length);
    }
    return text;
}

size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) nextCharacter(text, offset);
    return count;
}

std::string substring(std::string_view text, size_t first, size_t count) {
    const size_t begin = skipCharacters(text, 0, first);
    // When `first` lies past the end, `begin` equals the size, which substr accepts and answers
    // with an empty view.
    return std::string(text.substr(begin, skipCharacters(text, begin, count) - begin));
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, u_tolower);
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, u_toupper);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Upper case also joins letters with two small forms: "σ" and "ς" both become "Σ".
    return toUpper(a) == toUpper(b);
}

int collate(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return rootCollator().compareUTF8(a, b, status);
}

std::string trim(std::string_view text) {
    // The two start crossed and stay so when the text is empty or all white space, which the last
    // line turns into an empty result. For " ab " they end as 1 and 3.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (u_isUWhiteSpace(static_cast<UChar32>(nextCharacter(text, offset)))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round cuts the piece and its separator off the front. "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitLines(std::string_view text) {
    // CR LF must go first, or each pair would become two line feeds and add an empty line.
    std::vector<std::string> lines = split(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // split returns at least one piece, so back() is valid. "a\n" gives "a" and "", and the empty
    // one is dropped; an empty text gives no lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string escapeLineBreaks(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
        {"\n", "\\n"},         {"\r", "\\r"},         {"\v", "\\u000B"},     {"\f", "\\u000C"},
        {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
    };
    // The first bytes of all of them: most texts have none.
    if (text.find_first_of("\n\r\v\f\xC2\xE2") == std::string_view::npos) return std::string(text);
    std::string escaped;
    while (!text.empty()) {
        const auto* escape = std::find_if(std::begin(ESCAPES), std::end(ESCAPES),
                                          [&](const auto& pair) { return text.starts_with(pair.first); });
        if (escape == std::end(ESCAPES)) {
            // Copying single bytes cannot match an escape halfway through a character, since each
            // escape begins with an ASCII or a lead byte, and neither occurs inside a longer
            // sequence.
            escaped += text.front();
            text.remove_prefix(1);
        } else {
            escaped += escape->second;
            text.remove_prefix(escape->first.size());
        }
    }
    return escaped;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 for ever, and the loop below would not end.
    if (from.empty()) throw ArgumentError("Cannot replace an empty text");
    std::string result;
    // What was put in is not searched again: replacing "aa" by "a" in "aaa" gives "aa".
    for (size_t at = 0; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

}  // namespace core
