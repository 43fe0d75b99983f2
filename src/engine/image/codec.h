#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image/bitmap.h"

/// JPEG and PNG files, as bytes. Safe from any thread, and with bytes from anywhere.
namespace engine {

/// Reads either format, told apart by content. The bitmap has one channel for plain grey, four for any transparency,
/// and otherwise three. Throws FormatError for what is neither, is damaged, is cut short or is too large for a Bitmap.
Bitmap decodeImage(std::string_view bytes);

/// The same, but a JPEG larger than `leastWidth` by `leastHeight` may come smaller, though not below that size, which
/// takes a fraction of the time.
Bitmap decodeImage(std::string_view bytes, int leastWidth, int leastHeight);

/// The width and height that a JPEG announces, read from its header alone; nothing for any other file.
std::optional<std::array<int, 2>> jpegSize(std::string_view bytes);

/// `quality` runs from 1 to 100. Colour keeps its full resolution; transparency is blended over white.
/// Throws ArgumentError for an empty bitmap.
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

/// Throws ArgumentError for an empty bitmap.
std::string encodePng(const Bitmap& bitmap);

}  // namespace engine
