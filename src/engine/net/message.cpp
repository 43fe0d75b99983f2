#include "engine/net/message.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "core/text.h"
#include "engine/net/url.h"

namespace engine {

namespace {

using namespace std::string_view_literals;

struct WideEncoding {
    std::string_view byteOrderMark;
    bool bigEndian;
};

// The longer marks first, since one of them begins like a shorter one.
constexpr WideEncoding WIDE_ENCODINGS[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

std::u32string decode(std::string_view bytes, const WideEncoding& encoding) {
    const size_t width = encoding.byteOrderMark.size();
    std::u32string characters;
    for (size_t at = width; at + width <= bytes.size(); at += width) {
        char32_t unit = 0;
        for (size_t i = 0; i < width; ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[at + (encoding.bigEndian ? i : width - 1 - i)]);
        if (U16_IS_TRAIL(unit) && !characters.empty() && U16_IS_LEAD(characters.back()))
            characters.back() = U16_GET_SUPPLEMENTARY(characters.back(), unit);
        else
            characters += unit;
    }
    for (char32_t& character : characters)
        if (U_IS_SURROGATE(character) || character > 0x10FFFF) character = U'\uFFFD';
    return characters;
}

bool isUtf8(std::string_view text) {
    UChar32 character = 0;
    for (size_t at = 0; at < text.size() && character >= 0;) U8_NEXT(text.data(), at, text.size(), character);
    return character >= 0;
}

}  // namespace

std::string encodeForm(const Fields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(escapeUrl(name) + "=" + escapeUrl(value));
    return core::join(pairs, "&");
}

std::string Response::text() const {
    for (const WideEncoding& encoding : WIDE_ENCODINGS)
        if (body.starts_with(encoding.byteOrderMark)) return core::encodeUtf8(decode(body, encoding));
    const std::string_view text = core::withoutByteOrderMark(body);
    return isUtf8(text) ? std::string(text) : core::encodeUtf8(core::decodeUtf8(text));
}

}  // namespace engine
