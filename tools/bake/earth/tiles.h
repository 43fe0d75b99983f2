#pragma once

#include "engine/image/bitmap.h"

/// The textures of the globe's tiles. A map here is the whole earth from 180° west, with north at the top.
namespace bake {

constexpr int tileColumns = 16;
constexpr int tileRows = 8;

/// One square tile; rows count from the north. `size` should not be much below what the map has for a tile.
///
/// The centres of the outermost texels lie on the tile's edge, so neighbours have them in common, and a clamped
/// texture shows the same colour on both sides of the edge however far it is magnified.
engine::Bitmap cutTile(const engine::Bitmap& map, int column, int row, int size);

/// The surface's direction for a grey map of heights: red is east, green north and blue outwards, with 128 for none.
/// The relief is exaggerated, as on any globe.
engine::Bitmap normalMap(const engine::Bitmap& heights);

}  // namespace bake
