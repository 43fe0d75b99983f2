#include "services/content/conversion/footprint_jpeg_converters.h"

#include "core/files.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/image/resize.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/logger.h"

namespace kav::services::footprintJpgConverter {

namespace {

const std::string CLASS_NAME = "kav.KAVFootprintJpgConverter";
const std::string METHOD_NAME = "convertFootprint";

auto& logger = halcyra::logging::LogManager::GetLogger<AndroidFootprintJpegConverterService>();

/// Quick enough for the main thread, where it is called: a map that already has the size is left alone, and a larger
/// one is read at a fraction of its size first.
bool rewriteAsJpeg(const std::string& path, int width, int height) {
    try {
        const std::string image = core::readFile(path);
        if (engine::jpegSize(image) == std::array{width, height}) return true;
        const engine::Bitmap source = engine::decodeImage(image, width, height);
        core::writeFile(path, engine::encodeJpeg(engine::resize(source, width, height)));
        return true;
    } catch (const core::Error& error) {
        engine::console::warning("Unable to convert " + path + " : " + error.what());
        return false;
    }
}

}  // namespace

void NativeFootprintJpegConverterService::convertFootprint(const std::string& path, int resizedWidth,
                                                           int resizedHeight) {
    rewriteAsJpeg(path, resizedWidth, resizedHeight);
}

AndroidFootprintJpegConverterService::AndroidFootprintJpegConverterService()
    : _bridge(engine::platform().classBridge) {}

engine::BridgedClass AndroidFootprintJpegConverterService::standIn() {
    engine::BridgedClass converter(CLASS_NAME);
    converter.define(METHOD_NAME, &rewriteAsJpeg);
    return converter;
}

void AndroidFootprintJpegConverterService::initialize() {
    logger.Debug("Initialize Java class " + CLASS_NAME);
    _javaClass = _bridge->getClass(CLASS_NAME);
}

void AndroidFootprintJpegConverterService::convertFootprint(const std::string& path, int resizedWidth,
                                                            int resizedHeight) {
    const auto converter = javaClass();
    logger.Debug("Calling Java : convertFootprint({0}, {1}, {2})", path, resizedWidth, resizedHeight);
    converter->callStatic(METHOD_NAME, {path, resizedWidth, resizedHeight});
}

std::shared_ptr<const engine::BridgedClass> AndroidFootprintJpegConverterService::javaClass() {
    if (!_javaClass) initialize();
    return _javaClass;
}

void WebPlayerFootprintJpegConverterService::convertFootprint(const std::string&, int, int) {
    engine::console::warning("Footprint conversion not supported on webPlayer");
}

}  // namespace kav::services::footprintJpgConverter
