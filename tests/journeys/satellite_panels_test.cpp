/*
 * Drives the whole application by taps, drags and keys against a sample server and checks what its
 * satellite panels show, select and report. SatellitePanels holds the shared steps and readings,
 * and each test launches the application itself, after setting up a fault if one has to be there
 * from the start. Maps, logos and footprints arrive some time after they are asked for, so a test
 * waits for a visible sign of them before it reads the scene. FootprintRows runs one test through
 * three different panels, with the way into each given by a pair of method pointers.
 */
#include "core/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "recipes/theme.h"
#include "services/selection/selection_service.h"
#include "ui/components/toggles/checkbox.h"
#include "view/globe/camera/camera_position_controller.h"

namespace journeys {
namespace {

using sample::Fault;

using kav::services::selectionService::SelectionService;
using kav::ui::utils::components::Checkbox;
using kav::view::orbitalPage::camera::CameraPositionController;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class SatellitePanels : public Journey {
protected:
    // For objects that must be there. Where a test expects that something is gone, it asks
    // app->findObject() instead. The reference is into the living scene and should not be kept
    // while panels open or close.
    engine::SceneObject& object(const std::string& name) const {
        return core::required(app->findObject(name), name.c_str());
    }

    /// From where its marker is beneath the panels.
    void pick(const std::string& marker, float longitude) const {
        // The longitude is the camera's and need not be the satellite's own: KAV-3 is picked from
        // 106 in one test and from 78 in another.
        service<CameraPositionController>().setPosition(longitude, 24, 0);
        app->tapObject(marker);
    }

    /// The name of the picture in the large view, or "map" for one of the content's.
    std::string largeView() const {
        const std::string& name = object("large view").get<engine::RawImage>().texture()->name();
        // The pictures shown in place of a map, "map-loading" and "map-missing", are told apart by
        // name. The names of downloaded maps vary and are all reduced to "map". The view must have
        // a texture when this is called.
        return name.starts_with("map-") ? name : "map";
    }

    void waitForMap() const {
        // The view has to exist first, because largeView() requires it and the condition below
        // calls it repeatedly.
        app->waitObject("large view");
        app->waitUntil("a map", [&] { return largeView() == "map"; });
    }

    void waitForLogos(size_t count) const {
        app->waitObject("logos");
        // The number has to match exactly, so logos left over from another satellite or added
        // twice keep the wait from ending.
        app->waitUntil("the logos", [&] { return object("logos").childCount() == count; });
    }

    // Typing this word into the search brings up the tool with its list of positions. The closing
    // wait lets the panel settle before anything in it is tapped.
    void openFootprintsTool() const {
        app->tapObject("SEARCH button");
        app->tapObject("search field");
        app->type("beamchartsview");
        app->waitText("ORBITAL POSITION");
        app->wait(1);
    }

    // Compares the whole text, not a part of it, and takes the first match. The layout belongs to
    // the graphic on the screen and goes with it.
    static const engine::TextLayout& layoutOf(std::string_view shown) {
        for (const engine::ShownText& text : engine::shownTexts())
            if (text.text == shown) return text.graphic->layout();
        throw std::runtime_error("Not shown: " + std::string(shown));
    }

    /// Of a text on the screen that is shown whole, as it is broken.
    static std::vector<std::string> linesOf(std::string_view shown) {
        const std::vector<engine::PlacedGlyph>& glyphs = layoutOf(shown).glyphs();
        std::vector<std::string> lines;
        // Empty at first and therefore unequal to any height, so the first glyph opens the first
        // line. The text must not begin with a space, which would be added before there is a line.
        std::optional<float> baseline;
        size_t inked = 0;
        for (const char32_t character : core::decodeUtf8(shown)) {
            // Spaces have no glyph, so the index moves on for other characters only. Take "AB CD"
            // broken after the space: A opens a line, B and the space join it, C is the third
            // glyph and lies at another height, so it opens the second line.
            if (character != U' ' && glyphs.at(inked++).position.y != baseline) {
                baseline = glyphs[inked - 1].position.y;
                lines.emplace_back();
            }
            lines.back() += core::encodeUtf8(std::u32string(1, character));
        }
        // The space at which a line was broken is still at its end.
        for (std::string& line : lines) line = core::trim(line);
        return lines;
    }

    std::vector<std::string> lastEvents(size_t count) const {
        auto events = analyticsEvents();
        // Of ten events and a count of six, the first four are erased. The minimum keeps the
        // iterator inside the list when there are fewer events than asked for.
        events.erase(events.begin(), events.end() - static_cast<std::ptrdiff_t>(std::min(count, events.size())));
        return events;
    }
};

TEST_F(SatellitePanels, TheBigPanelShowsMapsDetailsAndLogosAndLeadsBackToTheSmallOne) {
    launch();
    app->tapObject("KAV-7");
    app->tapText("GENERAL INFORMATION");
    app->waitText("The flagship of the fleet.");
    app->tapObject("more information button");
    // Read right after the tap, without a wait, while the map is still on its way.
    EXPECT_EQ(largeView(), "map-loading");
    waitForMap();
    app->waitUntil("the thumbnails",
                   [&] { return object("kav-7-global-c").findInChildren<engine::RawImage>()->texture() != nullptr; });

    // A weak pointer does not keep the texture alive, so it expires once the application has let
    // go of it. Two other maps are chosen next to push the first one out.
    const std::weak_ptr<const engine::Texture> firstMap = object("large view").get<engine::RawImage>().texture();
    app->tapObject("kav-7-europe-ku");
    app->tapObject("kav-7-gulf-ka");
    app->waitUntil("the first map to be freed", [&] { return firstMap.expired(); });

    app->tapText("GENERAL INFORMATION");
    waitForLogos(13);
    app->wait(0.5);
    EXPECT_THAT(app->texts(), IsSupersetOf({"K A V - 7", "16°E", "15 years", "20 June 2019", "Petrel 6",
                                            "Halbrook Aerospace", "Europe, Africa, Gulf, East Africa, Global",
                                            "C-band: 24, Ku-band: 32, Ka-band: 14 (HTS: 21 Gbit/s)",
                                            "C-band: circular, Ku-band: linear, Ka-band: circular"}));
    const std::string more = "main_screen_satellite_moreinformation_";
    // The list is compared whole and in order, so an event that is missing, doubled or out of
    // place among the last six fails the test.
    EXPECT_THAT(lastEvents(6), ElementsAre("main_screen_satellite_details_tab_clicked : param=KAV-7",
                                           "main_screen_satellite_details_tab_moreinformation_clicked : ",
                                           more + "footprint_tab_clicked : param=KAV-7",
                                           more + "footprint_tab_2dfootprint_clicked : param=KAV-7 kav-7-europe-ku",
                                           more + "footprint_tab_2dfootprint_clicked : param=KAV-7 kav-7-gulf-ka",
                                           more + "generalinformation_clicked : param=KAV-7"));

    app->tapObject("close button");
    app->wait(1);
    EXPECT_FALSE(app->findObject("large view"));
    EXPECT_TRUE(app->shows("The flagship of the fleet.")) << "the small panel's section is left as it was";

    app->tapObject("more information button");
    waitForMap();
    // Checked without waiting: the logos are there again at once, and a second filling on top of
    // the first would have made 26.
    EXPECT_EQ(object("logos").childCount(), 13u);
}

TEST_F(SatellitePanels, AnotherSatelliteRefillsTheBigPanelEvenBehindAFoldedSection) {
    launch();
    app->tapObject("KAV-7");
    app->tapObject("more information button");
    waitForMap();
    // Opens the other section and so folds the one with the footprints, which then has to be
    // refilled out of sight.
    app->tapText("GENERAL INFORMATION");
    pick("KAV-3", 106);
    app->waitText("KAV-3 carries distance learning");
    // KAV-3 has 19 logos and KAV-7 has 13, so the number also tells that the old ones are gone.
    waitForLogos(19);

    app->tapText("FOOTPRINTS");
    app->waitText("South Asia C-band");
    waitForMap();
    // This footprint has no map, and the large view has to say so instead of keeping the map shown
    // before.
    app->tapText("Indian Ocean Ku-band");
    app->waitText("No map available");
    EXPECT_EQ(largeView(), "map-missing");
}

TEST_F(SatellitePanels, ReopenedWhileItClosesTheGroupStaysOpenAndWhole) {
    launch();
    // Positions are noted while the objects are at rest. Later taps go to the same places,
    // whatever is fading or moving there.
    const engine::Vector2 marker = app->positionOfObject("KAV-7");
    app->tap(marker);
    const engine::Vector2 more = app->positionOfObject("more information button");
    app->wait(1);
    const auto whole = app->texts();

    // The first pass closes the small panel alone, the second one with the big panel opened over
    // it. Both have to end in the same state.
    for (const bool fromBigPanel : {false, true}) {
        if (fromBigPanel) app->tap(more);
        app->wait(1);
        app->key(engine::Key::Escape);
        app->wait(0.3);
        // Makes sure that 0.3 seconds fall within the closing. Were the shade already gone, the
        // rest would merely test an ordinary opening.
        ASSERT_TRUE(app->findObject("satellite shade")) << "still closing";
        app->tap(marker);
        app->wait(2);
        EXPECT_EQ(app->texts(), whole) << fromBigPanel;
        // Opacity and scale must have reached their final values. A closing animation that still
        // ran beside the opening one would leave them somewhere between.
        EXPECT_FLOAT_EQ(object("satellite shade").get<engine::Graphic>().color().a, 0.7f);
        EXPECT_EQ(object("upright").transform().localScale(), engine::Vector3(1));
        EXPECT_FALSE(app->findObject("large view"));
    }

    app->key(engine::Key::Escape);
    // Tapped in the same moment as the closing begins, while the button can still be seen.
    app->tap(more);
    app->wait(2);
    EXPECT_FALSE(app->findObject("large view")) << "a button that is fading opens nothing";
}

TEST_F(SatellitePanels, ALongChecklistScrollsAndLeavesOutWhatTheGlobeCannotDraw) {
    launch();
    pick("KAV-3", 78);
    app->waitText("Deccan Ku-band");
    EXPECT_FALSE(app->shows("Steerable"));
    // Six rows of 44 make 264, which shows that the footprint left out does not leave a gap
    // either.
    EXPECT_EQ(object("checklist").rect().height(), 6 * 44);

    pick("33°E", 33);
    app->tapObject("KAV-24");
    app->wait(1);
    // A longer list stops growing at six and a half rows, 286 high. It has to be dragged to reach
    // the others.
    EXPECT_EQ(object("checklist").rect().height(), 6.5f * 44);
    // The drag covers 220, the height of five rows, and brings the row tapped next into reach.
    app->drag({220, 560}, {220, 340}, 0.3f);
    app->tapText("Eastern Europe Ka-band");
    EXPECT_EQ(service<SelectionService>().selectedFootprints().count(), 1);

    app->tapObject("close button");
    app->wait(1);
    EXPECT_FALSE(app->findObject("checklist"));
    // Closing the panel also gives up the selection of the position, not just the view of it.
    EXPECT_FALSE(service<SelectionService>().selectedOrbitalPosition().orbitalPosition());
}

TEST_F(SatellitePanels, ALongNameHoldsToItsRowAndNoLineBreaksAWordOrAQuantity) {
    launch();
    const std::string longName = "Madagascar and the Mascarene Islands Ku-band";
    app->tapObject("KAV-12");
    app->waitText(longName);
    // One line alone could also mean that the name fits, so the cut is checked as well.
    EXPECT_EQ(layoutOf(longName).lineCount(), 1);
    EXPECT_TRUE(layoutOf(longName).isCut()) << "in an ellipsis";

    app->tapObject("more information button");
    waitForMap();
    EXPECT_EQ(layoutOf(longName).lineCount(), 1) << "the maps";

    app->tapText("GENERAL INFORMATION");
    app->wait(1);
    // The line breaks before "48" and not after it, which keeps the number together with its unit.
    EXPECT_THAT(linesOf("C-band: 8, Ku-band: 32, Ka-band: 32 (HTS: 48 Gbit/s)"),
                ElementsAre("C-band: 8, Ku-band: 32, Ka-band: 32 (HTS:", "48 Gbit/s)"));
}

TEST_F(SatellitePanels, WhatCannotBeLoadedIsSaidWhereItWasAskedForAndClaimsNothing) {
    // The refusals below make the application write these messages, which are expected here and
    // must not count against the test.
    for (const char* noise : {"Unable to download", "Default task failed", "could not download icon"})
        console.allow(noise);
    // Static, so that the hook needs no capture and the counter outlives the body of the test, and
    // atomic, so that it can be counted on one thread and read on another.
    static std::atomic<int> refusedLogos = 0;
    server.setFaultHook([](const std::string& path) {
        const bool logo = core::contains(path, "/logos/");
        if (logo) ++refusedLogos;
        // Logos and contours are refused and everything else is served, so the panels open and the
        // maps still come.
        return logo || core::contains(path, "/contours/") ? Fault::refuse : Fault::none;
    });
    launch();
    app->tapObject("KAV-7");
    app->tapText("Europe Ku-band");
    app->waitText("Could not load Europe Ku-band");
    app->wait(1);
    // A failed footprint must leave no trace: no tick, no selection, no dot at the marker and no
    // breadcrumb.
    EXPECT_FALSE(object("kav-7-europe-ku").get<Checkbox>().isChecked());
    EXPECT_EQ(service<SelectionService>().selectedFootprints().count(), 0);
    EXPECT_FALSE(object("KAV-7").findDescendant("footprint dot")->get<engine::SpriteRenderer>().enabled());
    EXPECT_FALSE(app->findObject("icon 0")) << "no breadcrumb";

    app->tapObject("more information button");
    waitForMap();
    app->tapText("GENERAL INFORMATION");
    // KAV-7 has 13 logos. The heading may be judged only after the last of them has failed, and a
    // repeated request may raise the count further.
    app->waitUntil("every logo to be refused", [&] { return refusedLogos >= 13; });
    app->wait(1);
    EXPECT_FALSE(app->shows("TV CHANNELS")) << "over nothing";

    server.setFaultHook({});
    app->tapObject("close button");
    app->wait(1);
    // The row now bears the message in place of its name, so it is found by the message. Tapping
    // it again asks for the footprint anew.
    app->tapText("Could not load Europe Ku-band");
    app->waitText("EUROPE");
    EXPECT_TRUE(app->shows("Europe Ku-band"));
    app->wait(1);
    EXPECT_TRUE(app->findObject("icon 0"));
}

// Declared ahead because the parameter below points to its methods, while the class itself needs
// the complete parameter as a base.
class FootprintRows;

/// A panel where a footprint is ticked: how its row of KAV-7's Europe Ku-band is reached, and how it is filled anew.
struct FootprintRowIn {
    const char* name;
    void (FootprintRows::*reach)() const;
    void (FootprintRows::*fillAgain)() const;
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace.
// Without it, a failure would print the bytes of the pointers.
void PrintTo(const FootprintRowIn& row, std::ostream* out) {
    *out << row.name;
}

// The ways in and back are public because their addresses are taken outside the class, where the
// tests are instantiated.
class FootprintRows : public SatellitePanels, public testing::WithParamInterface<FootprintRowIn> {
public:
    void reachFromTheSatellite() const { app->tapObject("KAV-7"); }

    /// Its marker may have flown out of sight with the footprint.
    void reopenTheSatellite() const {
        app->tapObject("close button");
        app->wait(1);
        pick("KAV-7", 16);
    }

    // The teleports have to be switched on in the filters before one can be tapped. That setting
    // lasts, so revisitTheTeleport() does not repeat it.
    void reachFromTheTeleport() const {
        app->tapObject("FILTERS button");
        app->tapObject("teleports checkbox");
        app->tapObject("close button");
        app->wait(1);
        visitTheTeleport();
    }

    void revisitTheTeleport() const {
        app->tapObject("close button");
        app->wait(1);
        visitTheTeleport();
    }

    void reachFromTheSearch() const {
        app->tapObject("SEARCH button");
        app->tapObject("footprint");
        app->type("europe");
        app->tapObject("kuband");
    }

    // The other band replaces the rows of the list. Waiting for one of its names makes sure that
    // the list was really filled anew before the way back.
    void searchAnotherBandAndBack() const {
        app->tapObject("cband");
        app->waitText("Europe C-band");
        app->tapObject("kuband");
    }

protected:
    static constexpr const char* ROW = "kav-7-europe-ku";

    void fillAgain() const {
        (this->*GetParam().fillAgain)();
        // These words are also part of the message of failure, so the wait ends with either
        // wording. The test then compares the exact text.
        app->waitText("Europe Ku-band");
        app->wait(1);
    }

    /// Not the footprint's view on the globe, which has the same name.
    const Checkbox& box() const {
        // Looks for a checkbox of that name that is active, and does so at each call, because
        // filling a panel again may replace its rows. A result should not be kept across
        // fillAgain().
        for (const Checkbox* box : app->engine().root().findAllInChildren<Checkbox>())
            if (box->object().name() == ROW && box->object().activeInHierarchy()) return *box;
        throw std::runtime_error("No row");
    }

    const engine::Text& line() const { return *box().object().findInChildren<engine::Text>(); }

private:
    void visitTheTeleport() const {
        app->tapText("Attica");
        app->tapText("LINKED SATELLITES");
    }
};

TEST_P(FootprintRows, SayInTheirOneLineWhichFootprintCouldNotBeLoadedUntilItIsTickedAgain) {
    for (const char* noise : {"Unable to download", "Default task failed"}) console.allow(noise);
    server.setFaultHook(
        [](const std::string& path) { return core::contains(path, "/contours/") ? Fault::refuse : Fault::none; });
    launch();
    (this->*GetParam().reach)();
    app->tapObject(ROW);
    app->waitText("Could not load Europe Ku-band");
    EXPECT_FALSE(box().isChecked());
    EXPECT_EQ(line().color(), kav::recipes::theme::QUIET);
    EXPECT_EQ(line().layout().lineCount(), 1);

    // The failure belongs to the footprint and not to the row that showed it, so a row filled anew
    // has to repeat the message.
    fillAgain();
    EXPECT_EQ(line().text(), "Could not load Europe Ku-band");
    EXPECT_FALSE(box().isChecked());

    // With the fault gone, the next tick loads the footprint, and name, color and tick have to be
    // right both at once and after another filling.
    server.setFaultHook({});
    app->tapObject(ROW);
    app->waitText("EUROPE");
    fillAgain();
    EXPECT_EQ(line().text(), "Europe Ku-band");
    EXPECT_EQ(line().color(), kav::recipes::theme::TEXT);
    EXPECT_TRUE(box().isChecked());
}

// Each row pairs a way in with the matching way back. The name at its front ends the name of the
// test.
INSTANTIATE_TEST_SUITE_P(, FootprintRows,
                         testing::Values(FootprintRowIn{"OfTheSatellite", &FootprintRows::reachFromTheSatellite,
                                                        &FootprintRows::reopenTheSatellite},
                                         FootprintRowIn{"OfTheTeleport", &FootprintRows::reachFromTheTeleport,
                                                        &FootprintRows::revisitTheTeleport},
                                         FootprintRowIn{"OfTheSearch", &FootprintRows::reachFromTheSearch,
                                                        &FootprintRows::searchAnotherBandAndBack}),
                         [](const auto& row) { return row.param.name; });

TEST_F(SatellitePanels, TheFootprintsToolReachesAnySatelliteWithoutSelectingIt) {
    launch();
    auto& selection = service<SelectionService>();
    openFootprintsTool();
    EXPECT_THAT(app->texts(), IsSupersetOf({"16°E", "KAV-7", "1 satellite", "Europe Ku-band"}));
    app->tapObject("satellite combo box");
    app->wait(0.5);
    // There is one satellite at this position, so the tapped box stays as high as a single row
    // instead of opening a list.
    EXPECT_EQ(object("satellite combo box").rect().height(), 44) << "nothing to choose from";

    app->tapObject("position combo box");
    app->wait(0.5);
    const engine::Rect list = app->rectOf("position combo box");
    // Here y grows downwards: the list begins below the lower edge of the close button. It is five
    // rows of 44 high, 220 in all.
    EXPECT_GT(list.y, app->rectOf("close button").max().y) << "the list opens beneath the panel's header";
    EXPECT_EQ(list.height, 5 * 44);
    app->tapText("33°E");
    app->waitText("3 satellites");
    app->tapObject("satellite combo box");
    app->tapText("KAV-8");
    app->wait(0.5);
    app->tapText("Southern Africa Ka-band");
    EXPECT_THAT(analyticsEvents(),
                Contains("main_screen_satellite_footprint_checked : param=kav-8-southern-africa-ka"));
    // Choosing a position and a satellite in this tool must not select them for the rest of the
    // application, although the footprint was ticked.
    EXPECT_FALSE(selection.selectedOrbitalPosition().orbitalPosition());

    // The choice outlasts the panel, and the ticks follow what was done elsewhere meanwhile.
    app->tapObject("close button");
    app->wait(1);
    app->tapObject("FILTERS button");
    app->tapObject("hide footprints button");
    app->tapObject("FOOTPRINTS button");
    // The row appears without choosing 33°E and KAV-8 again, but its tick is gone since the
    // footprints were hidden from another panel.
    app->waitText("Southern Africa Ka-band");
    EXPECT_FALSE(object("kav-8-southern-africa-ka").get<Checkbox>().isChecked());
}

}  // namespace
}  // namespace journeys
