#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, padded, on one line.
std::string encodeBase64(std::string_view bytes);

/// Throws FormatError unless the text is of the form that `encodeBase64` writes.
std::string decodeBase64(std::string_view text);

}  // namespace engine
