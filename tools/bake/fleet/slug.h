#pragma once

#include <string>
#include <string_view>

namespace bake::fleet {

/// A name's letters and digits in lower-case ASCII, its words joined by hyphens: "São Paulo" gives "sao-paulo".
std::string slugOf(std::string_view text);

}  // namespace bake::fleet
