/*
 * Checks what the application shows as it starts: the splash screen, the fleet without a server,
 * and the optional log console.
 */
#include "engine/ui/controls/slider.h"
#include "infrastructure/logging/logger.h"
#include "journeys/journey.h"

namespace journeys {
namespace {

using StartUp = Journey;

TEST_F(StartUp, TheSplashScreenShowsProgressAndThenGoes) {
    start();
    // A handle and not a reference, because it outlives the bar: it turns false once the slider is
    // gone, as the last check expects.
    const core::Handle<engine::Slider> bar = app->findObject("progress bar")->get<engine::Slider>();
    app->wait(0.4);
    EXPECT_TRUE(app->shows("KAV SATELLITES"));
    EXPECT_EQ(bar->value(), 0);

    app->waitUntil("some progress", [&] { return bar->value() > 0 && bar->value() < 1; });
    app->waitUntil("a full bar", [&] { return bar->value() == 1; });
    app->ready();
    EXPECT_FALSE(bar);
}

TEST_F(StartUp, ALaunchWithoutTheServerStillShowsTheFleet) {
    launch();
    server.stop();
    console.allow(server.origin());
    // The first launch had the server; this one has to manage without it.
    launch();
    app->waitText("K A V - 7");
}

TEST_F(StartUp, TheOnScreenConsoleIsThereOnlyWhenTheLoggingConfigurationAsksForIt) {
    start();
    EXPECT_FALSE(app->findObject("log console"));

    // Written before launch(), so that the configuration is in place when logging is set up.
    writeResource("logging.xml", R"(<logging>
        <appenders><appender type="UIText" name="screen"/></appenders>
        <rules><rule pattern="*" minLevel="INFO" appenders="screen"/></rules>
    </logging>)");
    launch();
    halcyra::logging::LogManager::GetLogger<Journey>().Info("All is well");
    app->tapObject("log console button");
    app->waitText("All is well");
}

}  // namespace
}  // namespace journeys
