#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/platform/clock.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_object.h"
#include "support/console_watcher.h"
#include "support/temporary_folder.h"

namespace support {

/// A test with a running engine on a manual clock, with temporary data, working and resource folders.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    EngineTest();
    /// Shuts the engine down while the members of the derived test are still there.
    void TearDown() override;

    /// Ends the engine and starts another on the same folders, after `change` has had its say.
    void restart(const std::function<void(engine::Platform&)>& change = {});
    void shutDown() { _engine.reset(); }

    engine::Engine& engine() { return *_engine; }
    engine::SceneObject& root() { return _engine->root(); }

    void runFrames(int count = 1);
    void runSeconds(double seconds);
    /// Runs frames until `done`, for work on other threads. False after 20 s of real time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done);

    /// Takes the place of the packaged resource of that name.
    void writeResource(const std::string& name, std::string_view content);

    ConsoleWatcher console;
    TemporaryFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::RecordingUrlOpener> urlOpener = std::make_shared<engine::RecordingUrlOpener>();
    std::shared_ptr<engine::AnalyticsSdk> analyticsSdk = std::make_shared<engine::AnalyticsSdk>();

private:
    engine::Platform _platform;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace support
