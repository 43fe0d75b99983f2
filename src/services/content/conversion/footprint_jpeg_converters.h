#pragma once

#include <memory>

#include "engine/platform/class_bridge.h"
#include "services/content/conversion/footprint_jpeg_converter_service.h"

namespace kav::services::footprintJpgConverter {

/// Converts with the engine's own image code.
class NativeFootprintJpegConverterService final : public FootprintJpegConverterService {
public:
    void convertFootprint(const std::string& path, int resizedWidth, int resizedHeight) override;
};

/// Hands the file to the class kav.KAVFootprintJpgConverter, and throws when the bridge does not know that.
class AndroidFootprintJpegConverterService final : public FootprintJpegConverterService {
public:
    AndroidFootprintJpegConverterService();

    /// That class in native code, for a player without an Android side.
    static engine::BridgedClass standIn();

    void initialize();
    void convertFootprint(const std::string& path, int resizedWidth, int resizedHeight) override;

private:
    std::shared_ptr<const engine::BridgedClass> javaClass();

    std::shared_ptr<engine::ClassBridge> _bridge;
    std::shared_ptr<const engine::BridgedClass> _javaClass;
};

/// Converts nothing, and says so.
class WebPlayerFootprintJpegConverterService final : public FootprintJpegConverterService {
public:
    void convertFootprint(const std::string& path, int resizedWidth, int resizedHeight) override;
};

}  // namespace kav::services::footprintJpgConverter
