#pragma once

#include <string>
#include <string_view>

namespace kav::utils {

struct TextSpaceInsertor {
    /// A space between every two characters, but a line feed after the first "/".
    static std::string formatTitle(std::string_view title);
};

}  // namespace kav::utils
