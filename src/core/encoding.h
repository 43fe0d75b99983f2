#pragma once

#include <string>
#include <string_view>

namespace core {

/// A character encoding, for text that enters or leaves the program in something other than UTF-8.
class Encoding {
public:
    /// "UTF-8", "utf-16", "ISO-8859-1", ... Throws ArgumentError when there is no encoding of that name.
    explicit Encoding(std::string_view name);

    /// Without a byte-order mark, and little-endian unless the name says otherwise.
    /// A character that the encoding lacks becomes its substitute.
    std::string bytesOf(std::string_view text) const;
    /// The way back. What is no character becomes U+FFFD.
    std::string textOf(std::string_view bytes) const;

private:
    std::string _name;
};

}  // namespace core
