/*
 * Turns text into lower-case ASCII words joined by dashes. The text is folded and decomposed
 * first, so that accents become separate characters that can be dropped, and then goes through one
 * UTF-16 unit at a time.
 */
#include "bake/fleet/slug.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <utility>

#include "core/errors.h"

namespace bake::fleet {

namespace {

/// In lower case, each accent following its letter as a character of its own.
icu::UnicodeString decomposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) throw core::Error(u_errorName(status));
    return normalizer->normalize(icu::UnicodeString::fromUTF8(text).foldCase(), status);
}

/// Empty for what is no Latin letter and no digit.
std::string asciiOf(char16_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return {static_cast<char>(c)};
    // These letters have no decomposition into a base letter and an accent, so they are spelt out
    // here.
    switch (c) {
        case u'æ': return "ae";
        case u'đ': return "d";
        case u'ı': return "i";
        case u'ł': return "l";
        case u'ø': return "o";
        default: return "";
    }
}

// Accents and apostrophes vanish without a break: "Côte d'Ivoire" becomes "cote-divoire".
bool partsWords(char16_t c) {
    return u_charType(c) != U_NON_SPACING_MARK && c != u'\'' && c != u'’' && c != u'‘';
}

}  // namespace

std::string slugOf(std::string_view text) {
    const icu::UnicodeString characters = decomposed(text);
    std::string slug;
    bool wordEnded = false;
    for (int i = 0; i < characters.length(); ++i) {
        const std::string letter = asciiOf(characters[i]);
        if (letter.empty()) {
            wordEnded |= partsWords(characters[i]);
            continue;
        }
        // The flag must be reset before the slug is tested, or "(ab" would become "a-b". Waiting
        // for the next letter avoids a dash at the end.
        if (std::exchange(wordEnded, false) && !slug.empty()) slug += '-';
        slug += letter;
    }
    return slug;
}

}  // namespace bake::fleet
