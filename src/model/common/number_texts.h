#pragma once

#include <optional>
#include <string_view>

/// The documents write many numbers as texts. All are read with a decimal point, whatever the locale.
namespace kav::model::inline common {

/// A float whose whole part may hold "," between its digits: "4,5" is 45.
std::optional<float> tryParseGrouped(std::string_view text);

/// As tryParseGrouped, but throws FormatError.
float parseGrouped(std::string_view text);

/// As tryParseGrouped, and also with the sign behind, parentheses for a negative value, or a currency sign.
std::optional<float> tryParseAnyStyle(std::string_view text);

}  // namespace kav::model::inline common
