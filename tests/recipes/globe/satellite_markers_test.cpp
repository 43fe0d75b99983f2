/*
 * Checks the satellite markers in their two forms, the arc round the globe and the flat strip, of
 * which the display mode shows one at a time. Both follow the same selection, footprints and
 * camera, so tests change those shared services or tap a marker and then look at whichever form is
 * active. The two forms use the same object names, and the lookups find the active one. Call
 * load() first, but only after any change to the fleet's data that the markers are to be built
 * from.
 */
#include "recipes/globe/satellite_markers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "markers_fixture.h"
#include "ui/components/common/text_space_insertor.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"

namespace kav::recipes {
namespace {

using namespace engine;
using namespace ui::orbitalPage::satellites;
using services::selectionService::SelectionService;
using services::staticMarkers::StaticMarkersService;
using support::tap;
using testing::ElementsAre;
using Mode = StaticMarkersService::SatelliteDisplayMode;

class SatelliteMarkersTest : public MarkersFixture {
protected:
    // Not part of the constructor, because some tests first alter titles, positions or the mode.
    // Markers arrive some frames after the injection, so this waits for the arc's first child and
    // then lets queued work and layout finish. A failed ASSERT leaves only this method, not the
    // test that called it.
    void load() {
        build([&] {
            arc = satelliteArc(canvas, camera);
            strip = satelliteStrip(canvas);
        });
        context.InjectDependencies(strip);
        context.InjectDependencies(arc);
        ASSERT_TRUE(runUntil([&] { return arc->object().childCount() > 0; }));
        finishQueuedTasks();
        runFrames(2);
    }

    void lookFrom(float longitude, float latitude, float zoomLevel = 0) {
        position.setPosition(longitude, latitude, zoomLevel);
        runFrames(2);
    }

    // The disc counts only while it is active, and the marker itself has to be shown for object()
    // to find it.
    bool isSelected(const std::string& name) { return shownBeneath(object(name), "selected disc"); }
    // Reads the renderer's enabled flag, not the object's active state, which is what isSelected()
    // goes by.
    bool hasDot(const std::string& name) { return spriteOf(name, "footprint dot").enabled(); }
    std::string discOf(const std::string& name) { return spriteOf(name, "disc").sprite().name(); }
    SpriteRenderer& spriteOf(const std::string& name, const std::string& part) {
        return object(name).findDescendant(part)->get<SpriteRenderer>();
    }
    TextMesh& titleOf(const std::string& name) {
        return object(name).findInChildren<view::utils::ShadowedTextMesh>()->textMesh();
    }

    SelectionService& selection = service<SelectionService>();
    StaticMarkersService& markers = service<StaticMarkersService>();
    Handle<WorldSatellitesViewsManager> arc;
    Handle<FlatSatellitesView> strip;
};

TEST_F(SatelliteMarkersTest, TapsOpenAGroupAndPickAmongItsSatellites) {
    load();
    EXPECT_FALSE(shown("KAV-2"));
    tap(object("13°E"));
    runSeconds(0.5);
    EXPECT_FALSE(shown("group"));
    // The two satellites of the group fan out evenly about its middle, KAV-2 below and KAV-3
    // above.
    EXPECT_EQ(object("KAV-2").transform().localPosition().y, -object("KAV-3").transform().localPosition().y);
    EXPECT_LT(object("KAV-2").transform().localPosition().y, -22);

    // No frame runs between these taps, so the second arrives while the first selection is still
    // being shown. The later one must win.
    tap(object("KAV-2"));
    tap(object("KAV-3"));
    runSeconds(0.5);
    EXPECT_FALSE(isSelected("KAV-2"));
    EXPECT_TRUE(isSelected("KAV-3"));
    EXPECT_TRUE(isAtRest());

    tap(object("KAV-10"));
    runSeconds(0.5);
    EXPECT_TRUE(isSelected("KAV-10"));
    EXPECT_FALSE(shown("KAV-3"));
    EXPECT_FALSE(shown("fan"));
    // Later siblings are drawn over earlier ones, so the selected marker has to be the last child.
    EXPECT_EQ(arc->object().children().back()->name(), "KAV-10") << "the selected marker covers the nearer one";

    tap(object("13°E"));
    // A tap on a closed group records only its position. KAV-10 stands alone, so one tap on it
    // selects position and satellite together and records both.
    EXPECT_THAT(
        analytics.events,
        ElementsAre("main_screen_orbital_position_clicked 13°E", "main_screen_orbital_position_satellite_clicked KAV-2",
                    "main_screen_orbital_position_satellite_clicked KAV-3", "main_screen_orbital_position_clicked 30°W",
                    "main_screen_orbital_position_satellite_clicked KAV-10",
                    "main_screen_orbital_position_clicked 13°E"));
}

TEST_F(SatelliteMarkersTest, MarkersShrinkAndLoseTheirTitlesWithDistance) {
    load();
    // Longitudes of the camera from which KAV-10 is 1.4, 2.75 and 3.8 radii away.
    struct Case {
        float longitude, scale, titleAlpha;
    };
    // The scale is 1.9 divided by the distance, but no more than 1: 1.9 / 1.4 is cut to 1, 1.9 /
    // 2.75 gives 0.69 and 1.9 / 3.8 gives 0.5. Since 1.4 is the distance from straight above and
    // the camera stands at 3 radii, the arc lies at 1.6 radii.
    for (const Case& c : {Case{-30, 1, 1}, Case{35.39f, 1.9f / 2.75f, 0.5f}, Case{77.46f, 0.5f, 0}}) {
        lookFrom(c.longitude, 0);
        EXPECT_NEAR(object("KAV-10").transform().localScale().x, c.scale, 0.005) << c.longitude;
        EXPECT_NEAR(titleOf("KAV-10").color().a, c.titleAlpha, 0.005) << c.longitude;
        EXPECT_TRUE(isAtRest()) << c.longitude;
    }
    lookFrom(-30, 0, 0.8f);
    EXPECT_FALSE(shown("KAV-10")) << "the camera is inside the arc";
}

TEST_F(SatelliteMarkersTest, AMarkerBehindTheGlobeLetsTouchesPass) {
    load();
    lookFrom(150, 0);
    // The camera is now exactly opposite 30°W, so the globe covers the marker. A touch there must
    // find no marker, so that it can reach what else lies at that point.
    EXPECT_FALSE(arc->obitalPositionClickFilter(*fleet.positionOf("KAV-10")));
    EXPECT_EQ(uiObjectAt(support::centerOf(object("KAV-10"))), nullptr);

    // From 60° north the marker is 120° round the globe and about 4.04 radii away, more than the
    // globe's centre. The line of sight still passes 3 * 1.6 * sin 120° / 4.04 = 1.03 radii from
    // the centre, just outside the globe.
    lookFrom(150, 60);
    tap(object("KAV-10"));
    EXPECT_TRUE(isSelected("KAV-10")) << "farther than the globe, but clear of it";
}

TEST_F(SatelliteMarkersTest, AModeThatComesBackShowsThePresentSelectionAndFootprints) {
    load();
    auto& footprints = selection.selectedFootprints();
    selection.selectSatellite(fleet.satellite("KAV-2"));
    footprints.addSelectedFootprint(fleet.footprint("atlantic"));
    runSeconds(0.5);

    markers.setSatelliteDisplayMode(Mode::SATELLITES_2D);
    runSeconds(0.5);
    EXPECT_FALSE(arc->object().activeSelf());
    EXPECT_TRUE(isSelected("KAV-2"));
    EXPECT_TRUE(hasDot("KAV-10"));

    // The arc is inactive while the selection and the footprints change, so it must catch up when
    // it returns and not show the state it had when it was hidden.
    selection.selectSatellite(fleet.satellite("KAV-3"));
    // Replaces the whole set of footprints, so "atlantic" goes and KAV-10 must lose its dot.
    footprints.setSingleFootprintSelection(fleet.footprint("wide"));
    markers.setSatelliteDisplayMode(Mode::SATELLITES_3D);
    runSeconds(0.5);
    EXPECT_FALSE(strip->object().activeSelf());
    EXPECT_FALSE(isSelected("KAV-2"));
    EXPECT_TRUE(isSelected("KAV-3"));
    EXPECT_FALSE(hasDot("KAV-10"));
    EXPECT_TRUE(hasDot("KAV-3"));
}

TEST_F(SatelliteMarkersTest, AGroupKeepsItsDotUntilTheLastFootprintGoes) {
    load();
    auto& footprints = selection.selectedFootprints();
    const auto names = {"europe", "alps", "wide"};
    for (const char* name : names) footprints.addSelectedFootprint(fleet.footprint(name));
    for (const char* name : names) {
        // Checked before each removal, so on the last round one footprint alone must still keep
        // the dot. No frame runs in between: the dot has to follow the selection at once.
        EXPECT_TRUE(hasDot("group")) << name;
        footprints.removeSelectedFootprint(fleet.footprint(name));
    }
    EXPECT_FALSE(hasDot("group"));
}

TEST_F(SatelliteMarkersTest, AGroupSelectedOutOfSightIsOpenWithItsTitlesInPlaceWhenItShows) {
    load();
    // Zoom level 1 takes the camera inside the arc, where the markers are hidden.
    lookFrom(13, 0, 1);
    selection.selectSatellite(fleet.satellite("KAV-3"));
    // Only two frames run here, too few for an opening animation, so the group must appear already
    // open.
    lookFrom(13, 0);
    EXPECT_TRUE(isSelected("KAV-3"));
    EXPECT_FALSE(shown("group"));
    EXPECT_NEAR(titleOf("KAV-3").bounds().center().x, object("KAV-3").transform().position().x, 1);
}

TEST_F(SatelliteMarkersTest, ALongTitleShrinksToFitBetweenItsBarsAndABadDateIsBorne) {
    const std::string longTitle = "KAV WWW MMM Southern Cross Relay";
    for (const char* name : {"KAV-10", "KAV-3"}) fleet.satellite(name)->title = longTitle;
    // A launch date that is no date must not keep the marker from being built or its title from
    // being fitted.
    fleet.satellite("KAV-10")->launch_date = "soon";
    load();
    tap(object("13°E"));
    runSeconds(0.5);
    // KAV-7 kept its own short title, so its character size serves as the size before any
    // shrinking.
    const float fullSize = titleOf("KAV-7").characterSize();

    // Alone, and in an open group, whose titles have less room.
    for (const auto& [name, room] : {std::pair{"KAV-10", 150.f}, {"KAV-3", 100.f}}) {
        TextMesh& title = titleOf(name);
        const SceneObject& panel = *object(name).findDescendant("title");
        EXPECT_EQ(title.text(), utils::TextSpaceInsertor::formatTitle(longTitle)) << name;
        EXPECT_NEAR(title.bounds().size().x, room, 2) << name;
        // Children 1 and 2 of the panel are the bars; the gaps on both sides of the title must
        // match.
        EXPECT_NEAR(title.bounds().min.x - panel.child(1).transform().position().x,
                    panel.child(2).transform().position().x - title.bounds().max.x, 2)
            << name;

        const float fittedSize = title.characterSize();
        // Width grows in proportion to character size. Back at full size the title shows its
        // natural width, and room over that width must equal the shrink: a title 300 wide would be
        // halved for 150. The fitted size has to be read before this line overwrites it.
        title.setCharacterSize(fullSize);
        EXPECT_NEAR(fittedSize / fullSize, room / title.bounds().size().x, 0.01) << name;
    }
}

TEST_F(SatelliteMarkersTest, AHighlightGivesTheDiscBackAsItWas) {
    load();
    for (const char* name : {"KAV-7", "KAV-3"}) arc->HighlightSatellite(fleet.satellite(name));
    EXPECT_EQ(discOf("KAV-7"), "marker-highlighted");
    // KAV-3 is inside a closed group, so the group's disc stands in for it.
    EXPECT_EQ(discOf("group"), "marker-highlighted");

    markers.setSatelliteDisplayMode(Mode::SATELLITES_2D);
    // The highlight is taken away while the arc is inactive. Each disc must get back the sprite it
    // had before, which differs between the two, and not one common default.
    for (const char* name : {"KAV-7", "KAV-3"}) arc->UnhighlightSatellite(fleet.satellite(name));
    markers.setSatelliteDisplayMode(Mode::SATELLITES_3D);
    EXPECT_EQ(discOf("KAV-7"), "marker-future");
    EXPECT_EQ(discOf("group"), "marker");
}

TEST_F(SatelliteMarkersTest, TheStripSpreadsNeighboursWrapsRoundAndDropsWhatIsOutOfView) {
    const auto place = [&](const char* name, const char* degreesEast) {
        fleet.satellite(name)->orbital_position = degreesEast;
        fleet.satellite(name)->orbital_position_direction = model::Satellite::LongitudeDirection::east;
    };
    place("KAV-2", "170");
    place("KAV-7", "171");
    markers.setSatelliteDisplayMode(Mode::SATELLITES_2D);
    load();
    const auto x = [&](const char* name) { return object(name).transform().localPosition().x; };

    lookFrom(-179.5f, 0);
    // Seen from 179.5°W, 170°E and 171°E lie 10.5° and 9.5° to the left across the date line. At
    // 8.5 units a degree they would be only 8.5 apart, so they are pushed to 58 on either side of
    // their middle at -10 * 8.5 = -85.
    EXPECT_NEAR(x("170°E"), -85 - 58, 0.1);
    EXPECT_NEAR(x("KAV-7"), -85 + 58, 0.1);
    EXPECT_FALSE(shown("KAV-10"));

    lookFrom(-40, 0, 0.5f);
    // Halfway through the zoom a degree is the geometric mean of 8.5 and 24 units, about 14.3, and
    // KAV-10 is 10° to the right.
    EXPECT_NEAR(x("KAV-10"), 10 * std::sqrt(8.5f * 24), 0.1);

    // KAV-10 is 100° to the left, at -850: outside half of 1280, which is 640, but inside half of
    // 1920, which is 960.
    lookFrom(70, 0);
    EXPECT_FALSE(shown("KAV-10"));
    engine().setScreen({1920, 800});
    runFrames(2);
    EXPECT_TRUE(shown("KAV-10")) << "the viewport has grown, though the camera has not moved";
}

TEST_F(SatelliteMarkersTest, AnOpenGroupStaysOnTheScreenInBothModes) {
    load();
    struct Case {
        Mode mode;
        float latitude;
    };
    engine().setScreen({1280, 400});
    for (const Case& c : {Case{Mode::SATELLITES_2D, 70}, {Mode::SATELLITES_2D, -70}, {Mode::SATELLITES_3D, 22}}) {
        markers.setSatelliteDisplayMode(c.mode);
        lookFrom(13, c.latitude);
        const Vector3 closed = object("group").transform().position();
        tap(object("group"));
        runSeconds(0.5);
        const Rect fan = screenRectOf(object("fan").rect());
        // Of the gaps at the top and the bottom, the smaller must be exactly the margin: the fan
        // is pushed just far enough to fit and no further.
        EXPECT_NEAR(std::min(fan.y, 400 - fan.max().y), c.mode == Mode::SATELLITES_2D ? 24 : 12, 0.1) << c.latitude;
        EXPECT_TRUE(isAtRest());

        selection.selectOrbitalPosition(nullptr);
        runSeconds(0.5);
        // Compared exactly, so the push that kept the open group on the screen must be undone
        // without a remainder.
        EXPECT_EQ(object("group").transform().position(), closed);
    }
}

TEST_F(SatelliteMarkersTest, AnOpenGroupGivesWayToASideEdgeAndCoversItsNeighbours) {
    load();
    struct Case {
        Mode mode;
        float longitude, margin;
    };
    engine().setScreen({600, 800});
    for (const Case& c :
         {Case{Mode::SATELLITES_2D, 44, 24}, {Mode::SATELLITES_2D, -18, 24}, {Mode::SATELLITES_3D, 30, 12}}) {
        markers.setSatelliteDisplayMode(c.mode);
        lookFrom(c.longitude, 0);
        tap(object("group"));
        runSeconds(0.5);
        const Rect fan = screenRectOf(object("fan").rect());
        EXPECT_NEAR(std::min(fan.x, 600 - fan.max().x), c.margin, 0.1) << c.longitude;
        // The open group must be the last of its siblings, so that it is drawn over the markers
        // beside it.
        EXPECT_EQ(object("13°E").parent()->children().back()->name(), "13°E");
        EXPECT_TRUE(isAtRest());
        selection.selectOrbitalPosition(nullptr);
        runSeconds(0.5);
    }
}

}  // namespace
}  // namespace kav::recipes
