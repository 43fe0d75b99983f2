#pragma once

#include "bake/fleet/fleet.h"
#include "bake/fleet/typeface.h"

namespace bake::fleet {

/// A rounded tile in the broadcaster's colours with its emblem, its name and the channel's theme.
/// Throws FormatError for an emblem that has no drawing.
engine::Bitmap drawLogo(const Channel& channel, const Typefaces& typefaces);

}  // namespace bake::fleet
