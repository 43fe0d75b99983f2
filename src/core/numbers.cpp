/*
 * Reads numbers and booleans from trimmed text. tryParse does the work with from_chars, and parse
 * turns its empty result into an exception. The templates are defined here, so other sources can
 * link only to the types instantiated at the end.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/text.h"

namespace core {

template <class T>
std::optional<T> tryParse(std::string_view text) {
    const std::string trimmed = trim(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // from_chars takes no leading plus, so "+5" is read from the 5. In "+-5" the plus stays, and
    // the text is refused instead of giving -5.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++begin;

    T value{};
    const auto read = std::from_chars(begin, end, value);
    // Stopping short of the end refuses "12x", and isfinite refuses "inf" and "nan", which
    // from_chars reads.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T parse(std::string_view text) {
    if (const auto value = tryParse<T>(text)) return *value;
    throw FormatError("Not a valid number : '" + std::string(text) + "'");
}

bool parseBoolean(std::string_view text) {
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false") throw FormatError("'" + std::string(text) + "' is neither true nor false");
    return word == "true";
}

template std::optional<int> tryParse(std::string_view);
template std::optional<int64_t> tryParse(std::string_view);
template std::optional<float> tryParse(std::string_view);
template std::optional<double> tryParse(std::string_view);
template int parse(std::string_view);
template int64_t parse(std::string_view);
template float parse(std::string_view);
template double parse(std::string_view);

}  // namespace core
