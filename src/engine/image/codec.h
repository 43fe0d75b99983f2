#pragma once

#include <string>
#include <string_view>

#include "engine/image/bitmap.h"

/// JPEG and PNG files, as bytes. Safe from any thread, and with bytes from anywhere.
namespace engine {

/// Reads either format, told apart by content. The bitmap has one channel for plain grey, four for any transparency,
/// and otherwise three. Throws FormatError for what is neither, is damaged, is cut short or is too large for a Bitmap.
Bitmap decodeImage(std::string_view bytes);

/// `quality` runs from 1 to 100. Colour keeps its full resolution; transparency is blended over white.
/// Throws ArgumentError for an empty bitmap.
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

/// Throws ArgumentError for an empty bitmap.
std::string encodePng(const Bitmap& bitmap);

}  // namespace engine
