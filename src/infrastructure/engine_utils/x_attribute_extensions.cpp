/*
 * Hands each attribute text straight to the core parsers, one method for each result type, without
 * trimming it or supplying a default here.
 */
#include "infrastructure/engine_utils/x_attribute_extensions.h"

#include "core/numbers.h"

namespace halcyra::xml {

int XAttributeExtensions::toInt(std::string_view value) {
    return core::parse<int>(value);
}

std::int64_t XAttributeExtensions::toLong(std::string_view value) {
    return core::parse<std::int64_t>(value);
}

float XAttributeExtensions::toFloat(std::string_view value) {
    return core::parse<float>(value);
}

bool XAttributeExtensions::toBool(std::string_view value) {
    return core::parseBoolean(value);
}

}  // namespace halcyra::xml
