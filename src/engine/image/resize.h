#pragma once

#include "engine/image/bitmap.h"

namespace engine {

/// The whole picture at another size, smoothly filtered; transparent pixels do not tint their neighbours.
/// Safe from any thread. Throws ArgumentError for an empty source or a size that no Bitmap can have.
/// A source that has the size already is the result, without a copy when it is moved in.
Bitmap resize(Bitmap source, int width, int height);

}  // namespace engine
