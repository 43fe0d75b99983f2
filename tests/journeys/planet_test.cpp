/*
 * Looks at the globe through the scene and through single pixels of the picture: which tiles are
 * shown and textured, how sun and tint colour them, and what appears on zooming in. The tests
 * place the camera directly, let the app run where loading or movement needs time, and then read
 * tiles or pixels at fixed points, so those points hold only for the camera position set before
 * them.
 */
#include <cmath>
#include <set>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "journeys/journey.h"
#include "services/icons/earth_icon_manager.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/earth/earth_sector.h"
#include "view/globe/earth/earth_tint_controller.h"
#include "view/globe/earth/earth_view.h"
#include "view/globe/earth/sun_controller.h"

namespace journeys {
namespace {

using namespace kav::view::orbitalPage;
using kav::services::earthIconManager::EarthIconManager;
using kav::services::earthIconManager::EarthIconType;

TEST_F(Journey, EveryShownTileHasItsPicturesAndOnlyTheNearHalfIsShown) {
    launch();
    // References to the components are taken once after launch and stay in use while the camera
    // moves.
    auto& camera = component<camera::CameraPositionController>();
    camera.setPosition(0, 0, 0);
    const auto& earth = component<earth::EarthView>();
    // Seen from above `longitude`, the tiles of the near half of the columns, and the pictures of the far side are read
    // once the globe turns it near.
    const auto everyShownTileHasItsPictures = [&](float longitude) {
        for (int x = 0; x < earth.getSectorCountInWidth(); ++x)
            for (int y = 0; y < earth.getSectorCountInHeight(); ++y) {
                const engine::SceneObject& tile = earth.getSector(x, y).object();
                // Hidden tiles are skipped, so this check alone would pass with no tile shown at
                // all; the table of single tiles below closes that gap.
                if (!tile.activeSelf()) continue;
                // Columns are 22.5 degrees wide and the first is centred on -168.75. Column 0 seen
                // from 180 gives -348.75, which std::remainder folds to 11.25, so the date line
                // needs no case of its own.
                EXPECT_LT(std::abs(std::remainder(22.5f * static_cast<float>(x) - 168.75f - longitude, 360.f)), 90)
                    << tile.name();
                for (const char* kind : {"_MainTex", "_Normals"})
                    EXPECT_TRUE(tile.get<engine::MeshRenderer>().material()->getTexture(kind)) << tile.name();
            }
    };
    everyShownTileHasItsPictures(0);

    // Of the near half, the corners lie wholly beyond the horizon.
    for (const auto& [x, y, shown] :
         {std::tuple(7, 4, true), {4, 3, true}, {8, 7, true}, {4, 0, false}, {11, 7, false}})
        EXPECT_EQ(earth.getSector(x, y).object().activeSelf(), shown) << x << "x" << y;

    // Sand has clearly more red than blue and water the reverse, which shows that the right
    // pictures are on the right tiles. The Sahara's colour is kept for the comparison at the end.
    const engine::Color sahara = app->pixel(740, 250);
    const engine::Color atlantic = app->pixel(560, 500);
    EXPECT_GT(sahara.r, sahara.b + 0.1f);
    EXPECT_GT(atlantic.b, atlantic.r + 0.1f);

    camera.setPosition(180, 0, 0);
    app->wait(0.5);
    everyShownTileHasItsPictures(180);
    // The first and the last column meet at 180 degrees, so both must show from there.
    for (const int x : {0, 15}) EXPECT_TRUE(earth.getSector(x, 4).object().activeSelf()) << x;
    const engine::Color pacific = app->pixel(640, 400);
    EXPECT_GT(pacific.b, pacific.r + 0.1f);
    // Column 8 is centred on 11.25 degrees, nearly opposite the camera now, so its texture must
    // have been released.
    const auto& africa = earth.getSector(8, 4).object().get<engine::MeshRenderer>();
    EXPECT_FALSE(africa.material()->mainTexture()) << "Let go on the far side";

    camera.setPosition(0, 0, 0);
    app->wait(0.5);
    everyShownTileHasItsPictures(0);
    // Exactly equal, not just near: a tile that was let go and read again has to give the same
    // picture.
    EXPECT_EQ(app->pixel(740, 250), sahara);
}

TEST_F(Journey, ATurningSunBringsNightAndCatchesUpToTheSameDay) {
    launch();
    const engine::Color day = app->pixel(640, 380);
    auto& sun = component<earth::SunController>();
    sun.setEnabled(true);
    app->wait(20);
    EXPECT_LT(app->pixel(640, 380).r, day.r / 2);
    // The sun gets 2 to catch up and the test waits 3, so the movement is over before the colour
    // is compared with the day's.
    sun.catchUpAndDisable(2);
    app->wait(3);
    EXPECT_NEAR(app->pixel(640, 380).r, day.r, 0.01);
}

TEST_F(Journey, ATintReachesTheTilesThatWereTurnedAwayAndGoesWithItsController) {
    launch();
    auto& tint = component<earth::EarthTintController>();
    tint.setTint({1, 0, 0, 1});
    app->wait(0.1);
    // Turns to the Pacific side after the tint was set, so the pixel belongs to a tile that was
    // hidden at that time.
    component<camera::CameraPositionController>().setPosition(-160, 30, 0);
    EXPECT_GT(app->pixel(640, 380).r, 0.9);
    // No wait follows, so the tint has to be gone by the very next pixel that is read.
    tint.setEnabled(false);
    EXPECT_LT(app->pixel(640, 380).r, 0.3);
}

TEST_F(Journey, BordersThenCountriesThenCitiesAppearOnTheWayIn) {
    launch();
    component<camera::CameraPositionController>().setPosition(5, 47, 0);
    // Pinches add up: the calls below stand at 220, 320, 470 and, after the way back, 120 pixels
    // in total. Their order therefore matters.
    const auto shownAfterPinch = [&](float pixels) {
        app->pinch(pixels);
        // A set drops repeated finds and sorts the names, which is why "city" comes before
        // "country" in the expectations.
        std::set<std::string> shown;
        if (app->findObject("bordersSector 8x6")->get<engine::MeshRenderer>().enabled()) shown.insert("borders");
        for (const auto& icon : service<EarthIconManager>().visibleIcons())
            if (icon->label == "Paris" || icon->label == "France" || icon->label == "FRANCE")
                shown.insert(icon->type == EarthIconType::CITY_NAME ? "city" : "country");
        return shown;
    };
    EXPECT_THAT(shownAfterPinch(220), testing::ElementsAre("borders"));
    EXPECT_THAT(shownAfterPinch(100), testing::ElementsAre("borders", "country"));
    EXPECT_THAT(shownAfterPinch(150), testing::ElementsAre("borders", "city", "country"));
    EXPECT_THAT(shownAfterPinch(-350), testing::IsEmpty());
}

}  // namespace
}  // namespace journeys
