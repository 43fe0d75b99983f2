#include "engine/net/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/errors.h"

namespace engine {

namespace {

/// How many bytes `coder` has put at the start of the output; negative when it refuses the input.
int code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input, std::string& output) {
    output.resize(input.size() / 3 * 4 + 5);
    return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    text.resize(code(EVP_EncodeBlock, bytes, text));
    return text;
}

std::string decodeBase64(std::string_view text) {
    if (text.empty()) return {};

    // The decoder counts padding as bytes, and lets it stand anywhere.
    std::string bytes;
    const auto length = code(EVP_DecodeBlock, text, bytes) - std::count(text.begin(), text.end(), '=');
    if (length > 0) bytes.resize(length);
    if (length <= 0 || encodeBase64(bytes) != text) throw core::FormatError("The text is not valid Base64");
    return bytes;
}

}  // namespace engine
