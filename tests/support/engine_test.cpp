/*
 * Fills in one Platform in the constructor and starts each engine from it, so the clock, the
 * recorders and the folders carry over from one engine to the next. A frame first moves the manual
 * clock by a fixed step and then runs the engine.
 */
#include "support/engine_test.h"

#include <cmath>
#include <filesystem>
#include <thread>

#include "core/files.h"

namespace support {

EngineTest::EngineTest() {
    _platform.clock = clock;
    _platform.urlOpener = urlOpener;
    _platform.analyticsSdk = analyticsSdk;
    _platform.persistentDataFolder = folder / "data";
    _platform.workingFolder = folder.path();
    _platform.resourceFolders = {engine::packagedResourceFolder(), folder / "resources"};
    std::filesystem::create_directory(_platform.persistentDataFolder);
    restart();
}

void EngineTest::TearDown() {
    shutDown();
}

void EngineTest::restart(const std::function<void(engine::Platform&)>& change) {
    // Assigning alone would build the new engine while the old one still existed. The change below
    // is made to the stored platform, so it also holds for later restarts.
    shutDown();
    if (change) change(_platform);
    _engine = std::make_unique<engine::Engine>(_platform);
}

void EngineTest::runFrames(int count) {
    for (; count > 0; --count) {
        clock->advance(FRAME);
        _engine->runFrame();
    }
}

void EngineTest::runSeconds(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.5 s gives 30
    // frames, 0.01 s gives 1 and 0.008 s gives 0.
    runFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::runUntil(const std::function<bool()>& done) {
    // The limit needs a real clock, since the manual one stands still between frames.
    const engine::SystemClock realTime;
    for (const double deadline = realTime.seconds() + 20; !done(); std::this_thread::yield()) {
        if (realTime.seconds() > deadline) return false;
        runFrames();
    }
    return true;
}

void EngineTest::writeResource(const std::string& name, std::string_view content) {
    core::writeFile(folder / ("resources/" + name), content);
}

}  // namespace support
