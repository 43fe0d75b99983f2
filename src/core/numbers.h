#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

/// Reads a whole text as a decimal number, without the locale. White space around it and a sign are allowed.
/// Nothing when it is no number, is not finite or does not fit. T is int, int64_t, float or double.
template <class T>
std::optional<T> tryParse(std::string_view text);

/// As tryParse, but throws FormatError.
template <class T>
T parse(std::string_view text);

/// "true" or "false" in any case, with or without white space around it. Throws FormatError for anything else.
bool parseBoolean(std::string_view text);

}  // namespace core
