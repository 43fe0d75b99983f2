/*
 * Takes ICU's line breaks and drops those that would split a bound word. ICU counts UTF-16 units
 * while the caller counts characters, so a table leads from each unit back to its character.
 */
#include "core/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/errors.h"

namespace core {

namespace {

/// One for each thread, since an iterator holds the text that it walks.
icu::BreakIterator& lineIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return required(iterator, "The line break data");
}

bool isLetterOrDigit(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character)) != 0;
}

bool isDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character)) != 0;
}

bool isLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character)) != 0;
}

/// Whether the characters round the break at `next` belong together.
bool binds(std::u32string_view characters, size_t next) {
    // A joint needs a character on both sides. The caller passes only `next` below the size, so
    // just the left side is tested here.
    if (next < 2) return false;
    const char32_t before = characters[next - 2];
    const char32_t joint = characters[next - 1];
    const char32_t after = characters[next];
    if (joint == U'-' || joint == U'/') return isLetterOrDigit(before) && isLetterOrDigit(after);
    // In "21 Gbit/s" the break at 3 has '1' before the space and 'G' after it, so it is dropped.
    // After two spaces `before` is itself a space, and the break stays.
    return joint == U' ' && isDigit(before) && isLetter(after);
}

}  // namespace

std::vector<bool> lineBreaksOf(std::u32string_view characters) {
    std::vector<bool> breaks(characters.size(), false);
    if (characters.empty()) return breaks;

    // Each character that is not a valid code point becomes one replacement character.
    std::vector<size_t> characterAt;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // Characters above U+FFFF take two units in UTF-16. One such character between two letters
        // gives the table 0, 1, 1, 2, and then 3 for the end.
        const size_t units = character > 0xFFFF && character <= 0x10FFFF ? 2 : 1;
        characterAt.insert(characterAt.end(), units, i);
    }
    // The iterator also reports the end of the text, which needs an entry for the lookup below.
    characterAt.push_back(characters.size());

    const icu::UnicodeString text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                                  static_cast<int32_t>(characters.size()));
    icu::BreakIterator& iterator = lineIterator();
    iterator.setText(text);
    for (int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
        const size_t next = characterAt.at(static_cast<size_t>(unit));
        if (next > 0 && next < characters.size() && !binds(characters, next)) breaks[next] = true;
    }
    return breaks;
}

}  // namespace core
