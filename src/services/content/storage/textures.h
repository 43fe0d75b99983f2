#pragma once

#include "services/content/content_tasks.h"

namespace kav::services {

/// A JPEG or PNG file as a texture of that many channels, for the graphics side only. Throws FormatError.
TexturePtr decodeTexture(std::string_view file, int channels);

}  // namespace kav::services
