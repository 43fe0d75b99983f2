/*
 * Computes an MD5 digest with OpenSSL and spells it in hexadecimal.
 */
#include "engine/net/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>

#include "core/errors.h"

namespace engine {

std::string md5Hex(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw core::InvalidOperationError("MD5 is not available");
    std::string hex;
    // Two digits for each byte keep the length at 32: 10 becomes "0a", not "a".
    for (const unsigned byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace engine
