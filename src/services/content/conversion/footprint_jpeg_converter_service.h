#pragma once

#include <string>

namespace kav::services::footprintJpgConverter {

/// Brings a stored footprint image to the size at which it is shown.
class FootprintJpegConverterService {
public:
    virtual ~FootprintJpegConverterService() = default;

    /// Rewrites the file at the full path, or leaves it as it is when it cannot. That takes longer than a frame, so it
    /// is called on worker threads, perhaps on several at once.
    virtual void convertFootprint(const std::string& path, int resizedWidth, int resizedHeight) = 0;
};

}  // namespace kav::services::footprintJpgConverter
