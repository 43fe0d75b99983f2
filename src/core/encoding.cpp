/*
 * Converts text between UTF-8 and a named encoding through ICU. The constructor checks the name
 * and settles the byte order; both directions then pass that name to convert.
 */
#include "core/encoding.h"

#include <unicode/ucnv.h>

#include "core/errors.h"

namespace core {

namespace {

std::string convert(std::string_view input, const std::string& from, const std::string& to) {
    if (input.empty()) return {};

    std::string output(input.size(), '\0');
    UErrorCode status = U_BUFFER_OVERFLOW_ERROR;
    while (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        // On overflow ICU returns the full length needed, so the next pass fits: an ISO-8859-1 "é"
        // has room for 1 byte, asks for 2 and is converted again. A shorter result is cut to its
        // length.
        output.resize(ucnv_convert(to.c_str(), from.c_str(), output.data(), static_cast<int>(output.size()),
                                   input.data(), static_cast<int>(input.size()), &status));
    }
    if (U_FAILURE(status)) throw FormatError("Cannot convert a text from " + from + " to " + to);
    return output;
}

}  // namespace

Encoding::Encoding(std::string_view name) : _name(name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUConverterPointer converter(ucnv_open(_name.c_str(), &status));
    if (_name.empty() || U_FAILURE(status)) throw ArgumentError("There is no encoding named '" + _name + "'");

    // These two would begin every text with a byte-order mark.
    if (ucnv_getType(converter.getAlias()) == UCNV_UTF16) _name = "UTF-16LE";
    // Names that state a byte order, such as UTF-16BE, have converter types of their own and stay
    // as given.
    if (ucnv_getType(converter.getAlias()) == UCNV_UTF32) _name = "UTF-32LE";
}

std::string Encoding::bytesOf(std::string_view text) const {
    return convert(text, "UTF-8", _name);
}

std::string Encoding::textOf(std::string_view bytes) const {
    return convert(bytes, _name, "UTF-8");
}

}  // namespace core
