#include "engine/ui/controls/slider.h"
#include "journeys/journey.h"

namespace journeys {
namespace {

using StartUp = Journey;

TEST_F(StartUp, TheSplashScreenShowsProgressAndThenGoes) {
    start();
    const core::Handle<engine::Slider> bar = app->findObject("progress bar")->get<engine::Slider>();
    app->wait(0.4);
    EXPECT_TRUE(app->shows("KAV SATELLITES"));
    EXPECT_EQ(bar->value(), 0);

    app->waitUntil("some progress", [&] { return bar->value() > 0 && bar->value() < 1; });
    app->waitUntil("a full bar", [&] { return bar->value() == 1; });
    app->ready();
    EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace journeys
