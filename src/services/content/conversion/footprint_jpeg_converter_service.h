#pragma once

#include <string>

namespace kav::services::footprintJpgConverter {

/// Brings a stored footprint image to the size at which it is shown.
class FootprintJpegConverterService {
public:
    virtual ~FootprintJpegConverterService() = default;

    /// Rewrites the file at the full path, or leaves it as it is when it cannot. Called on the main thread, since a
    /// platform's own converter may be called nowhere else.
    virtual void convertFootprint(const std::string& path, int resizedWidth, int resizedHeight) = 0;
};

}  // namespace kav::services::footprintJpgConverter
