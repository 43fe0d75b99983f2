/*
 * Turns form fields into a request body, and a response's bytes into text.
 */
#include "engine/net/message.h"

#include "core/encoding.h"
#include "core/text.h"
#include "engine/net/url.h"

namespace engine {

namespace {

using namespace std::string_view_literals;

// The longer marks first, since one of them begins like a shorter one.
constexpr std::pair<std::string_view, const char*> BYTE_ORDER_MARKS[] = {
    {"\xFF\xFE\0\0"sv, "UTF-32LE"}, {"\0\0\xFE\xFF"sv, "UTF-32BE"}, {"\xEF\xBB\xBF"sv, "UTF-8"},
    {"\xFF\xFE"sv, "UTF-16LE"},     {"\xFE\xFF"sv, "UTF-16BE"},
};

}  // namespace

std::string encodeForm(const Fields& fields) {
    std::vector<std::string> pairs;
    // Escaping comes before joining, so that a "&" or "=" inside a value is not read as a
    // separator.
    for (const auto& [name, value] : fields) pairs.push_back(escapeUrl(name) + "=" + escapeUrl(value));
    return core::join(pairs, "&");
}

std::string Response::text() const {
    // The mark is cut off before decoding: EF BB BF 41 gives "A".
    for (const auto& [mark, encoding] : BYTE_ORDER_MARKS)
        if (body.starts_with(mark)) return core::Encoding(encoding).textOf(std::string_view(body).substr(mark.size()));
    return core::Encoding("UTF-8").textOf(body);
}

}  // namespace engine
