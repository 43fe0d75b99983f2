#include "core/encoding.h"

#include <unicode/ucnv.h>

#include "core/errors.h"

namespace core {

Encoding::Encoding(std::string_view name) : _name(name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUConverterPointer converter(ucnv_open(_name.c_str(), &status));
    if (_name.empty() || U_FAILURE(status)) throw ArgumentError("There is no encoding named '" + _name + "'");

    // These two would begin every text with a byte-order mark.
    if (ucnv_getType(converter.getAlias()) == UCNV_UTF16) _name = "UTF-16LE";
    if (ucnv_getType(converter.getAlias()) == UCNV_UTF32) _name = "UTF-32LE";
}

std::string Encoding::bytesOf(std::string_view text) const {
    if (text.empty()) return {};

    std::string bytes(text.size(), '\0');
    UErrorCode status = U_BUFFER_OVERFLOW_ERROR;
    while (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        bytes.resize(ucnv_convert(_name.c_str(), "UTF-8", bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                  static_cast<int>(text.size()), &status));
    }
    if (U_FAILURE(status)) throw FormatError("Cannot write a text as " + _name);
    return bytes;
}

}  // namespace core
