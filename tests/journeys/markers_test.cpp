/*
 * Checks the satellite markers on the globe and on the flat strip: their size on devices of
 * different density, whether the globe covers them, how a drag differs from a tap, and whether an
 * open group stays on the screen. The tests place the camera directly or let a footprint move it,
 * then measure rectangles, bounds and pixels.
 */
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "journey.h"
#include "services/selection/selection_service.h"
#include "view/globe/camera/camera_position_controller.h"

namespace journeys {
namespace {

using engine::Vector2;
using kav::services::selectionService::SelectionService;
using kav::view::orbitalPage::camera::CameraPositionController;
using testing::IsSupersetOf;

class MarkersJourney : public Journey {
protected:
    // Longitude comes first, the reverse of how coordinates are typed in the link fields. The
    // pause lets the markers follow before anything is measured.
    void lookFrom(float longitude, float latitude) const {
        component<CameraPositionController>().setPosition(longitude, latitude, 0);
        app->wait(0.5);
    }

    /// With its title, between the top and bottom edges.
    void expectOnScreen(const std::string& name) const {
        const engine::Rect area = app->rectOf(name);
        EXPECT_GE(area.y, 0) << name;
        EXPECT_LE(area.max().y, static_cast<float>(engine::screen().height)) << name;
    }
};

TEST_F(MarkersJourney, MarkersGrowWithTheDensityAndEveryMemberOfTheLargestGroupCanBeTapped) {
    // The expected width of the selected disc in pixels: 44 on the default device and twice that
    // on the two denser ones.
    const std::pair<Device, float> cases[] = {{Device{}, 44}, {TABLET, 88}, {PHONE, 88}};
    for (const auto& [device, discSize] : cases) {
        launch(device);
        lookFrom(121, 18);
        app->tapObject("121°E");
        app->tapObject("KAV-1");
        // Selecting KAV-20 is also what gives it the disc measured below.
        app->tapObject("KAV-20");
        EXPECT_THAT(analyticsEvents(), IsSupersetOf({"main_screen_orbital_position_clicked : param=121°E",
                                                     "main_screen_orbital_position_satellite_clicked : param=KAV-1",
                                                     "main_screen_orbital_position_satellite_clicked : param=KAV-20"}));
        const auto& disc = app->findObject("KAV-20")->findDescendant("selected disc")->get<engine::Renderer>();
        EXPECT_NEAR(disc.bounds().size().x, discSize, 0.1) << device.dpi;
    }
}

TEST_F(MarkersJourney, TheGlobeHidesAMarkerBehindItAndNotOneBeforeIt) {
    launch();
    // Compares one pixel with the satellites drawn and not drawn; a difference means that a marker
    // is seen there. They are switched on again for the next call, and looked up from the root
    // because they are inactive by then.
    const auto showsOverTheGlobe = [&] {
        const engine::Color with = app->pixel(640, 393);
        app->findObject("satellites")->setActive(false);
        const engine::Color without = app->pixel(640, 393);
        app->engine().root().findDescendant("satellites")->setActive(true);
        return with != without;
    };
    lookFrom(16, 0);
    EXPECT_TRUE(showsOverTheGlobe());
    // The opposite side of the globe, -164 degrees. The marker still falls on the middle of the
    // screen, but now behind the globe.
    lookFrom(16 - 180, 0);
    EXPECT_FALSE(showsOverTheGlobe());
}

TEST_F(MarkersJourney, ADragThatBeginsOnAMarkerTurnsTheGlobeAndSelectsNothing) {
    launch();
    const Vector2 marker = app->positionOfObject("KAV-7");
    app->drag(marker, marker + Vector2(120, 0), 0.5f);
    // A drag to the right lowers the longitude.
    EXPECT_LT(component<CameraPositionController>().longitude(), 15);
    EXPECT_FALSE(service<SelectionService>().selectedOrbitalPosition().orbitalPosition());
}

TEST_F(MarkersJourney, AnOpenGroupKeepsItsSatellitesOnTheScreenAfterAFlightFarFromTheEquator) {
    launch();
    app->tapObject("33°E");
    app->tapObject("KAV-8");
    app->tapText("Nordic Ku-band");
    app->waitText("NORDIC");
    app->wait(2);
    // Guards the premise: without the flight north the group would be on the screen anyway and the
    // checks below would prove nothing.
    ASSERT_GT(component<CameraPositionController>().latitude(), 40) << "the marker lies below the screen";
    for (const char* name : {"KAV-8", "KAV-24", "KAV-6"}) expectOnScreen(name);

    app->key(engine::Key::Escape);
    lookFrom(149.5, 0);
    app->tapObject("149.5°E");
    app->tapObject("KAV Southern Cross Relay");
    app->tapText("Tasman Ka-band");
    app->waitText("SYDNEY");
    app->wait(2);
    expectOnScreen("KAV Southern Cross Relay");
    // Closes the group and opens it again from the marker's title, with the camera where the
    // flight left it. So the fan is placed anew, not merely kept.
    app->key(engine::Key::Escape);
    app->wait(1);
    app->tapText("KAV Southern Cross Relay");
    app->wait(1);
    ASSERT_TRUE(app->findObject("fan"));
    for (const char* name : {"KAV Southern Cross Relay", "KAV-34"}) expectOnScreen(name);
}

TEST_F(MarkersJourney, AGroupOpenedAtTheFootOfTheStripStaysOnTheScreenAndTheArcComesBack) {
    launch(TABLET);
    const auto switchTo = [&](const char* mode) {
        for (const char* name : {"FILTERS button", mode, "FILTERS button"}) app->tapObject(name);
        app->wait(1);
    };
    switchTo("2D");
    // Latitude 70 moves the group to the edge of the view, where its natural place would leave the
    // screen.
    lookFrom(121, 70);
    app->tapObject("121°E");
    app->tapObject("KAV-20");
    // The fan must have been pushed back until its top edge stands 48 pixels from the top.
    EXPECT_NEAR(engine::screenRectOf(app->findObject("fan")->rect()).y, 48, 0.5);
    EXPECT_TRUE(app->findObject("KAV-20")->findDescendant("selected disc")->activeSelf());

    switchTo("3D");
    EXPECT_FALSE(app->findObject("satellite strip"));
    EXPECT_TRUE(app->findObject("satellite arc") && app->findObject("orbit"));
}

}  // namespace
}  // namespace journeys
