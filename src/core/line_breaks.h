#pragma once

#include <string_view>
#include <vector>

namespace core {

/// Where a wrapped line of the text may begin: entry i is true when a line may start with character i, never at 0.
/// These are Unicode's line breaks, with two changes: a hyphen or a slash between two letters or digits binds them
/// into one word, so that neither "C-band" nor "Gbit/s" is broken; and a number keeps to the word that follows it
/// after one space, as in "21 Gbit/s" or "15 years".
std::vector<bool> lineBreaksOf(std::u32string_view characters);

}  // namespace core
