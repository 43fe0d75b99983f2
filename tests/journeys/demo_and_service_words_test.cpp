/*
 * Plays through the idle demo and the hidden words of the search field in the launched
 * application. Input goes in as taps, keys and wheel turns, and the results are read from
 * services, components and files. Whether the demo runs is judged by the camera's longitude, which
 * changes while the globe turns. The tests move time forward themselves, so the order of input and
 * waiting decides what they see.
 */
#include <filesystem>

#include "core/files.h"
#include "journeys/journey.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/earth/sun_controller.h"

namespace journeys {
namespace {

using kav::services::panels::PanelId;
using kav::services::panels::PanelsService;
using kav::services::selectionService::SelectionService;
using kav::services::staticMarkers::StaticMarkersService;
using kav::view::orbitalPage::earth::SunController;

class Demo : public Journey {
protected:
    void launchWithADelayOfTwentySeconds(const Device& device = {}) {
        // Written before the launch, so that the application starts with the shorter delay.
        writeResource("deployment.json", R"({"inactivityDelayInSeconds": 20})");
        launch(device);
        app->tap({5, 400});
    }

    // Compares the longitude before and after a tenth of a second, so calling it also uses up that
    // much of the delay.
    bool globeTurns() {
        const auto& camera = service<kav::view::orbitalPage::camera::CameraPositionController>();
        const float before = camera.longitude();
        app->wait(0.1);
        return camera.longitude() != before;
    }
};

TEST_F(Demo, StartsAfterTheDelayClearsEverythingAndEndsAtATouch) {
    launchWithADelayOfTwentySeconds();
    auto& markers = service<StaticMarkersService>();
    markers.setOfficesVisibility(true);
    markers.setConnectionsVisibility(true);
    app->tapText("K A V - 7");
    app->tapObject("FILTERS button");
    markers.setSatelliteDisplayMode(StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D);

    // The delay runs from the last tap, the one on the filters. With the tenth spent in
    // globeTurns, 19 + 0.1 + 1.5 = 20.6 seconds pass, just over the 20 configured.
    app->wait(19);
    EXPECT_FALSE(globeTurns());
    app->wait(1.5);
    EXPECT_TRUE(globeTurns());
    EXPECT_EQ(service<PanelsService>().visiblePanel(), PanelId::NONE);
    EXPECT_FALSE(service<SelectionService>().selectedOrbitalPosition().orbitalPosition());
    EXPECT_FALSE(markers.areOfficesVisible() || markers.areConnectionsVisible());
    // The demo also puts the satellites back from the flat display to the 3D one.
    EXPECT_EQ(markers.satelliteDisplayMode(), StaticMarkersService::SatelliteDisplayMode::SATELLITES_3D);
    EXPECT_FALSE(component<SunController>().enabled());

    app->tap({5, 400});
    EXPECT_FALSE(globeTurns());
}

TEST_F(Demo, KeysAndTheWheelPutItOff) {
    launchWithADelayOfTwentySeconds();
    app->wait(15);
    app->type("a");
    // The two waits make 30 seconds, more than the delay, so the demo would be running had the key
    // not begun the count anew. The wheel is tested likewise.
    app->wait(15);
    EXPECT_FALSE(globeTurns());
    app->wheel(1);
    app->wait(15);
    EXPECT_FALSE(globeTurns());
}

TEST_F(Demo, NeverStartsInAnEditor) {
    console.allow("Footprint conversion not supported on webPlayer");
    launchWithADelayOfTwentySeconds({PlatformId::MacOSEditor});
    app->wait(21);
    EXPECT_FALSE(globeTurns());
}

class ServiceWords : public Demo {
protected:
    /// Into the search field, which is emptied first.
    void enter(std::string_view word) {
        // The button is left alone while the search panel is showing, so the field is still there
        // for the next word.
        if (service<PanelsService>().visiblePanel() != PanelId::SEARCH) app->tapObject("SEARCH button");
        app->tapObject("search field");
        // One Backspace goes out for each byte typed before, which matches the characters as long
        // as the words are plain ASCII.
        for (; _typed > 0; --_typed) app->key(engine::Key::Backspace);
        app->type(word);
        _typed = word.size();
    }

private:
    size_t _typed = 0;
};

TEST_F(ServiceWords, OneStartsTheDemoWithATurningSun) {
    launch();
    enter("OrbitEly");
    app->wait(0.5);
    EXPECT_TRUE(globeTurns());
    // Started by its word, the demo has the sun moving, unlike the one started by the delay.
    EXPECT_TRUE(component<SunController>().enabled());

    app->tap({5, 400});
    // Leaves time after the touch before the sun is checked.
    app->wait(2.5);
    EXPECT_FALSE(component<SunController>().enabled());
}

TEST_F(ServiceWords, OneRevealsTheFootprintsTool) {
    launch();
    EXPECT_FALSE(app->findObject("FOOTPRINTS button"));
    enter("beamchartsview");
    EXPECT_EQ(service<PanelsService>().visiblePanel(), PanelId::FOOTPRINTS);
    EXPECT_TRUE(app->findObject("FOOTPRINTS button"));

    app->wait(2);
    enter("beamchartsview");
    // The same word hides the tool again.
    EXPECT_FALSE(app->findObject("FOOTPRINTS button"));
}

TEST_F(ServiceWords, FootprintsStillLoadAfterTheDataHasBeenWipedTwice) {
    launch();
    enter("purgestoredrep");
    // The second wipe finds the data already gone and must still leave the application able to
    // load a footprint.
    enter("purgestoredrep");
    app->key(engine::Key::Escape);
    app->tapText("K A V - 7");
    app->tapText("Europe Ku-band");
    app->waitText("EUROPE");
}

TEST_F(ServiceWords, OthersMailTheLogsWipeTheDataAndQuit) {
    launch();
    // An extra log with a known word, by which the mail can be recognized.
    core::writeFile(dataFolder() + "/logs/earlier.log", "yesterday");
    enter("posttracesnows");
    EXPECT_THAT(app->openedUrls(), testing::ElementsAre(testing::HasSubstr("yesterday")));

    enter("purgestoredrep");
    EXPECT_FALSE(std::filesystem::exists(dataFolder() + "/jpegConverter"));
    enter("posttracesnows");
    EXPECT_EQ(console.take("The service action has failed"), 1) << "the logs have gone with the rest";

    enter("do haltnowplease");
    // The word counts only when it is the whole text of the field, not as the end of a longer one.
    EXPECT_FALSE(app->engine().quitRequested());
    enter("haltnowplease");
    EXPECT_TRUE(app->engine().quitRequested());
}

}  // namespace
}  // namespace journeys
