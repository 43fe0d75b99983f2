#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest in 32 lower-case hexadecimal digits. Good for naming things, not for guarding them.
std::string md5Hex(std::string_view data);

}  // namespace engine
