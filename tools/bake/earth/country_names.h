#pragma once

#include <string>

#include "bake/sources/atlas.h"

namespace bake {

/// The name as a visitor would say it: the atlas's own, with its abbreviations and a few dated names replaced.
std::string fullName(const Country& country);

}  // namespace bake
