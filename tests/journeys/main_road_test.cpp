/*
 * Walks the main way through the application in one long test: splash screen, turning and zooming
 * the globe, choosing satellites, ticking footprints, and the same footprints once more after the
 * server has stopped. The fixture ticks three footprints and then reads the result from the
 * rendered picture, the texts and the camera. Each step builds on the state the former left, and
 * the list of analytics events near the end records the choices in their order, so a step put in
 * between may change what later lines expect.
 */
#include "engine/image/bitmap.h"
#include "engine/ui/controls/slider.h"
#include "journeys/journey.h"
#include "recipes/theme.h"
#include "services/selection/selection_service.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/footprints/footprint_surface.h"

namespace journeys {
namespace {

namespace theme = kav::recipes::theme;
using kav::services::selectionService::SelectionService;
using kav::view::orbitalPage::camera::CameraPositionController;
using kav::view::orbitalPage::footprints::FootprintSurface;
using testing::ElementsAre;
using testing::IsSupersetOf;

class MainRoad : public Journey {
protected:
    // Expects no footprint on the globe before, since it waits for exactly three surfaces. Africa
    // must stay last: the camera check afterwards relies on it.
    void tickThreeFootprints() {
        app->tapObject("KAV-7");
        // Found first, so that the taps follow each other faster than a footprint loads.
        const engine::Vector2 rows[] = {app->positionOfText("Europe Ku-band"), app->positionOfText("Gulf Ka-band"),
                                        app->positionOfText("Africa C-band")};
        for (const engine::Vector2 row : rows) app->tap(row);
        app->waitUntil("three surfaces",
                       [&] { return app->engine().root().findAllInChildren<FootprintSurface>().size() == 3; });
        app->wait(2);
    }

    /// The bands in whose colour the screen shows a line of some length.
    std::vector<std::string> bandsOnScreen() const {
        constexpr int LEAST_PIXELS = 150;
        const engine::Bitmap picture = app->picture();
        // Pixels run from 0 to 255 and theme colours from 0 to 1. A wanted 0.5 becomes 127 and
        // accepts 104 to 150, which leaves room for blending with the globe beneath.
        const auto near = [](int value, float wanted) { return std::abs(value - static_cast<int>(wanted * 255)) < 24; };
        // The bands found are listed in this order, and the callers compare the order too.
        const std::pair<const char*, engine::Color> colours[] = {
            {"C", theme::C_BAND}, {"Ku", theme::KU_BAND}, {"Ka", theme::KA_BAND}};
        std::vector<std::string> bands;
        for (const auto& [band, colour] : colours) {
            int count = 0;
            const auto values = picture.pixels();
            // Goes from pixel to pixel by the number of channels and compares the first three of
            // each.
            for (const auto* at = values.data(); at != values.data() + values.size(); at += picture.channels())
                count += near(at[0], colour.r) && near(at[1], colour.g) && near(at[2], colour.b);
            if (count >= LEAST_PIXELS) bands.emplace_back(band);
        }
        return bands;
    }

    void expectAllThreeOnTheGlobe() const {
        EXPECT_THAT(bandsOnScreen(), ElementsAre("C", "Ku", "Ka"));
        EXPECT_THAT(app->texts(), IsSupersetOf({"EUROPE", "47", "GULF", "56", "AFRICA", "39"}));
        EXPECT_NEAR(service<CameraPositionController>().latitude(), 0, 5) << "over Africa, the last one ticked";
    }

    // Beyond the vanished objects it asks the selection itself, since a group could be hidden and
    // still selected.
    void expectGroupClosed() const {
        app->wait(1);
        EXPECT_FALSE(app->findObject("satellite group"));
        EXPECT_FALSE(app->findObject("satellite shade"));
        EXPECT_FALSE(app->findObject("more information button"));
        EXPECT_FALSE(service<SelectionService>().selectedOrbitalPosition().orbitalPosition());
    }
};

TEST_F(MainRoad, FromTheSplashScreenToFootprintsOnTheGlobeAndAgainWithoutTheServer) {
    // Not launch(), because the progress bar can only be watched between the start and the moment
    // the application is ready.
    start();
    const auto& bar = app->findObject("progress bar")->get<engine::Slider>();
    app->waitUntil("some progress", [&] { return bar.value() > 0; });
    app->ready();

    const auto& camera = service<CameraPositionController>();
    app->drag({660, 300}, {620, 300}, 0.1f);
    const float atRelease = camera.longitude();
    app->wait(1.5);
    // The drag is over, so the further turning must come from its momentum.
    EXPECT_GT(camera.longitude(), atRelease + 0.5f);
    app->wheel(3);
    app->wait(1);
    EXPECT_GT(camera.zoomLevel(), 0.1);
    app->pinch(-200);
    app->wait(1);
    // Pinching by more than was zoomed in must end exactly at the lower limit.
    EXPECT_EQ(camera.zoomLevel(), 0);

    app->tapObject("33°E");
    app->tapObject("KAV-8");
    app->waitText("Southern Africa Ku-band");
    EXPECT_TRUE(app->findObject("satellite group"));
    app->key(engine::Key::Escape);
    expectGroupClosed();

    tickThreeFootprints();
    expectAllThreeOnTheGlobe();

    // The second tap on a ticked name unticks it.
    app->tapText("Gulf Ka-band");
    app->wait(1);
    EXPECT_FALSE(app->shows("GULF"));
    app->tap({640, 640});
    expectGroupClosed();
    // Closing the group leaves the two footprints that are still ticked on the globe.
    EXPECT_THAT(bandsOnScreen(), ElementsAre("C", "Ku"));

    // Complete, in order and letter for letter. Dragging, zooming and closing add nothing to the
    // list.
    EXPECT_THAT(analyticsEvents(),
                ElementsAre("use_mobile_ui : param=False", "main_screen_orbital_position_clicked : param=33°E",
                            "main_screen_orbital_position_satellite_clicked : param=KAV-8",
                            "main_screen_satellite_footprints_tab_clicked : param=KAV-8",
                            "main_screen_orbital_position_clicked : param=16°E",
                            "main_screen_orbital_position_satellite_clicked : param=KAV-7",
                            "main_screen_satellite_footprint_checked : param=kav-7-europe-ku",
                            "main_screen_satellite_footprint_checked : param=kav-7-gulf-ka",
                            "main_screen_satellite_footprint_checked : param=kav-7-africa-c",
                            "main_screen_satellite_footprint_unckecked : param=kav-7-gulf-ka"));

    // Messages that name the server are expected from here on. The second launch has to show the
    // same three footprints without it.
    console.allow(server.origin());
    server.stop();
    launch();
    tickThreeFootprints();
    expectAllThreeOnTheGlobe();
}

}  // namespace
}  // namespace journeys
