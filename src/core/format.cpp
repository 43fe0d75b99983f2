/*
 * Fills a format in one pass from left to right. Arguments are appended without being scanned, so
 * braces inside them stay plain text.
 */
#include "core/format.h"

#include "core/numbers.h"

namespace core {

std::string fillPlaceholders(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            text += format[++at];
        } else {
            const size_t close = format.find('}', at);
            const bool opens = character == '{' && close != std::string_view::npos;
            // -1 stands for a stray brace, an unclosed one and text that is no int. In "{1}" the
            // brace at 0 closes at 2, and the "1" between them gives index 1.
            const int index = opens ? tryParse<int>(format.substr(at + 1, close - at - 1)).value_or(-1) : -1;
            if (index < 0 || static_cast<size_t>(index) >= arguments.size())
                throw FormatError(fmt::format("The format '{}' does not fit {} arguments", format, arguments.size()));
            text += arguments[index];
            at = close;
        }
    }
    return text;
}

}  // namespace core
