#pragma once

#include <fmt/core.h>

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/errors.h"

/// Composite formatting, for formats that are data (language texts, URL templates, log messages).
/// A format known at compile time is better given to fmt::format.
namespace core {

/// The text of a value: its `ToString()`, a `toString(value)` found beside its type (as enumerations have), an
/// exception's full form, "True" or "False", or what fmt makes of it. A pointer or optional gives the text of what it
/// holds, and an empty text when it holds nothing.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, std::exception_ptr>)
        return describe(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { toString(value); })
        return std::string(toString(value));
    else if constexpr (requires { *value; })
        return value ? toText(*value) : std::string();
    else
        return fmt::format("{}", value);
}

/// Replaces each {0}, {1}, ... by that argument; "{{" and "}}" give one brace.
/// Throws FormatError for a stray brace or a placeholder without an argument.
std::string fillPlaceholders(std::string_view format, std::span<const std::string> arguments);

template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    const std::initializer_list<std::string> texts = {toText(arguments)...};
    return fillPlaceholders(format, {texts.begin(), texts.size()});
}

}  // namespace core
