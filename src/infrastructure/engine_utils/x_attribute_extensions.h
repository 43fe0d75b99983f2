#pragma once

// Not used by the application; kept for reading typed values from XML.

#include <cstdint>
#include <string_view>

namespace halcyra::xml {

/// Reads the value of an XML attribute. A text that is no such value is a FormatError.
class XAttributeExtensions {
public:
    static int toInt(std::string_view value);
    static std::int64_t toLong(std::string_view value);
    static float toFloat(std::string_view value);
    /// "True" or "False", in any case.
    static bool toBool(std::string_view value);
};

}  // namespace halcyra::xml
