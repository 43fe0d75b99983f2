#pragma once

#include <vector>

#include "engine/image/bitmap.h"

/// What happens to bitmaps on their way into textures, where the colour is multiplied by the alpha.
namespace engine {

/// Leaves a bitmap without alpha as it is.
void premultiply(Bitmap& bitmap);

/// The next mipmap level.
Bitmap halved(const Bitmap& source);

/// What a texture of the bitmap gives the graphics side, from the bottom row up: the bitmap itself and, with mipmaps,
/// every halving down to one pixel.
std::vector<Bitmap> textureLevels(Bitmap bitmap, bool mipmaps);

/// Each pixel is the mean of the area it covers, so edges that fall between pixels stay crisp. Four channels, or one
/// that stands for all four.
Bitmap averaged(const Bitmap& source, int width, int height);

}  // namespace engine
