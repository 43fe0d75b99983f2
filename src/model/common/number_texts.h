#pragma once

#include <optional>
#include <string_view>

/// The documents write many numbers as texts. All are read with a decimal point, whatever the locale.
namespace kav::model::inline common {

/// A number whose whole part may hold "," between its digits: "4,5" is 45. Of type float or double.
template <class Number = float>
std::optional<Number> tryParseGrouped(std::string_view text);

/// As tryParseGrouped, but throws FormatError.
float parseGrouped(std::string_view text);

/// As tryParseGrouped, and also with the sign behind, parentheses for a negative value, or a currency sign.
template <class Number = float>
std::optional<Number> tryParseAnyStyle(std::string_view text);

}  // namespace kav::model::inline common
