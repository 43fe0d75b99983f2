/*
 * Spaces out a title by code points, not bytes, so that characters of several bytes stay whole.
 */
#include "ui/components/common/text_space_insertor.h"

#include "core/text.h"

namespace kav::utils {

std::string TextSpaceInsertor::formatTitle(std::string_view title) {
    const std::u32string characters = core::decodeUtf8(title);
    const size_t slash = characters.find(U'/');
    std::u32string spaced;
    for (size_t i = 0; i < characters.size(); ++i) {
        // "AB/C" becomes "A B /", a line feed, then "C".
        if (i > 0) spaced += i - 1 == slash ? U'\n' : U' ';
        spaced += characters[i];
    }
    return core::encodeUtf8(spaced);
}

}  // namespace kav::utils
