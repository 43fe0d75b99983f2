/*
 * Drives the phone layout through simulated taps, drags and typing, and checks in pixels where
 * panels, toolbar, globe and labels come to stand. The fixture's helpers read live state from the
 * panel and selection services, the main camera and the scene, so a check counts only after a wait
 * has let panels and camera come to rest. A panel takes one side of the screen and the camera's
 * viewport shrinks to the gap beside it; most position checks compare these two. Parameterized
 * tests are launched in both orientations by their fixture, while the others launch a device
 * themselves, after writing the resource files that the app is to start with.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "model/places/teleport.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "ui/components/toggles/radio_button.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace journeys {
namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector2;
using kav::services::earthIconManager::EarthIconAttachedPanelsService;
using kav::services::panels::PanelId;
using kav::services::panels::PanelsService;
using kav::services::selectionService::SelectionService;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

// Positions from placeOf and viewport count from the lower left corner, while points handed to the
// driver count from the top left. Mixing the two flips y, so a new helper has to say which of them
// it uses.
class Phone : public Journey {
protected:
    PanelId openPanel() const { return service<PanelsService>().visiblePanel(); }
    // The selection service hands out a selected position even when nothing is chosen; its inner
    // orbitalPosition is null then, and that is what tells the two cases apart.
    bool satelliteSelected() const {
        return service<SelectionService>().selectedOrbitalPosition().orbitalPosition() != nullptr;
    }
    // Footprints are counted apart from the satellite: after a panel is closed the satellite is
    // dropped while its chosen footprint still counts.
    int footprintCount() const { return service<SelectionService>().selectedFootprints().count(); }
    EarthIconAttachedPanelsService& sites() const { return service<EarthIconAttachedPanelsService>(); }
    static Vector2 screenSize() { return {engine::screen().width, engine::screen().height}; }
    // The part of the screen that the main camera draws to. It is read anew at each call, so it
    // follows panels that open and screens that are resized.
    static Rect viewport() { return Camera::main().pixelRect(); }

    /// In pixels from the lower left corner.
    Rect placeOf(const std::string& name) const {
        // findObject gives null for a name that is not in the scene, so the pointer passes through
        // core::required, along with the name, before its rectangle is read.
        return engine::screenRectOf(core::required(app->findObject(name), name.c_str()).rect());
    }

    // The second of rest lets a panel or toolbar finish moving. A position measured straight after
    // the tap could be one from midway.
    void tapAndRest(const std::string& name) {
        app->tapObject(name);
        app->wait(1);
    }

    /// Slides a row of tabs, as a visitor does, until that one is whole in sight, and taps it.
    void chooseTab(const std::string& value) {
        // The row that clips the tabs is two levels above the tab. Only the part of the tab beyond
        // the row's right end counts as hidden; a tab already in sight is tapped without a drag.
        const Rect tab = app->rectOf(value);
        const Rect row = app->rectOf(app->findObject(value)->parent()->parent()->name());
        const float hidden = tab.max().x - row.max().x;
        if (hidden > 0) {
            // The drag starts 10 pixels inside the row's right end and goes 20 pixels further than
            // the hidden part. With a row ending at 1000 and a tab ending at 1080, hidden is 80
            // and the finger moves from 990 to 890.
            const Vector2 from{row.max().x - 10, row.center().y};
            app->drag(from, from - Vector2(hidden + 20, 0), 0.5f);
            app->wait(1);
        }
        tapAndRest(value);
    }

    // Waits longer than tapAndRest, since choosing a marker also sends the camera flying to it,
    // and later checks rely on where it lands.
    void visit(const std::string& text) {
        app->tapText(text);
        app->wait(2);
    }

    /// The panel stands beside the toolbar and beneath the title bar, and the globe has the rest.
    void expectOnTheLeft(const std::string& panelId) const {
        // One number serves as the toolbar's width and as the title bar's height. On a screen 1080
        // pixels high the panel reaches from 0 up to 1080 - 151 = 929.
        constexpr float BAR = 151;
        const Rect panel = placeOf(panelId + " panel");
        EXPECT_NEAR(panel.x, BAR, 3);
        EXPECT_NEAR(panel.y, 0, 1);
        EXPECT_NEAR(panel.max().y, screenSize().y - BAR, 1);
        EXPECT_LE(panel.max().x, screenSize().x + 1);
        EXPECT_NEAR(placeOf("title bar").max().x, panel.max().x, 1);
        // The viewport has to begin where the panel ends and reach the screen's right edge, so the
        // globe is neither covered by the panel nor parted from it by a strip.
        EXPECT_NEAR(viewport().x, panel.max().x, 3);
        EXPECT_NEAR(viewport().max().x, screenSize().x, 1);
    }

    // Mirror image of expectOnTheLeft: the panel ends where the toolbar toggle begins, and the
    // viewport runs from the left edge of the screen up to the panel. The panel's width is left
    // open, but it may not reach out of the screen.
    void expectOnTheRight(const std::string& panelId) const {
        const Rect panel = placeOf(panelId + " panel");
        EXPECT_NEAR(panel.max().x, placeOf("toolbar toggle").x, 3);
        EXPECT_GE(panel.x, -1);
        EXPECT_NEAR(viewport().max().x, panel.x, 4);
        EXPECT_EQ(viewport().x, 0);
    }

    // Asks the service, the scene and the camera, because each could lag behind the others: a
    // panel may no longer count as visible while its title bar is still there or the viewport is
    // still narrow. Both objects must be gone for the middle check to pass.
    void expectOnlyTheGlobe() const {
        EXPECT_EQ(openPanel(), PanelId::NONE);
        EXPECT_FALSE(app->findObject("close button") || app->findObject("title bar"));
        EXPECT_EQ(viewport().width, screenSize().x);
    }

    /// From the top left, as the driver wants it.
    static Vector2 middleOfTheGap() { return {viewport().center().x, screenSize().y / 2}; }

    /// The whole globe shows in the gap that the panels leave.
    void expectTheGlobeInTheGap() const {
        // Two pixels of overhang are allowed on either side. A globe shrunk to almost nothing
        // would also lie between the edges, hence the least width of 200.
        const Rect globe = globeOnScreen();
        EXPECT_GE(globe.x, viewport().x - 2);
        EXPECT_LE(globe.max().x, viewport().max().x + 2);
        EXPECT_GT(globe.width, 200) << "the globe is fitted, not lost";
    }

    /// A label on the globe shows whole in the gap, or cut short in an ellipsis where so allowed, and beneath nothing
    /// that stands on either side.
    void expectOnTheGlobe(const std::string& label, bool mayBeCut = false) const {
        const auto& texts = engine::RenderSystem::current().visibleTexts();
        // Accepts a shortened label only if at least two bytes stand before the ellipsis, which
        // takes three bytes in UTF-8. For "Tagus", "Ta…" has 5 bytes and passes, while "T…" has 4
        // and is refused, as a single letter would say too little about which label it was.
        const auto cutFrom = [&](const std::string& text) {
            const std::string_view ellipsis = "…";
            return mayBeCut && text.size() > ellipsis.size() + 1 && text.ends_with(ellipsis) &&
                   label.starts_with(text.substr(0, text.size() - ellipsis.size()));
        };
        const auto shown =
            std::ranges::find_if(texts, [&](const auto& text) { return text.text == label || cutFrom(text.text); });
        // Guards the dereference below. ASSERT leaves only this helper, so the calling test is
        // marked as failed but goes on with its next line.
        ASSERT_NE(shown, texts.end()) << label;
        const Rect area = shown->screenBounds;
        EXPECT_GE(area.x, viewport().x) << label;
        EXPECT_LE(area.max().x, viewport().max().x) << label;
        // The tool buttons exist only while the toolbar is out, so their edge limits the label
        // only then; placeOf would have nothing to measure otherwise.
        if (app->findObject("SEARCH button")) {
            EXPECT_LE(area.max().x, placeOf("SEARCH button").x) << label;
        }
    }
};

// Runs each of its tests twice, lying for false and upright for true. SetUp has launched the phone
// before the test body begins, so a test that needs its own resource files belongs on the plain
// Phone fixture.
class PhoneEitherWay : public Phone, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { launch(GetParam() ? UPRIGHT_PHONE : PHONE); }
};

// The prefix is empty, so the orientation alone ends the test's name, as in "/Upright" and
// "/Lying".
INSTANTIATE_TEST_SUITE_P(, PhoneEitherWay, testing::Bool(),
                         [](const auto& info) { return info.param ? "Upright" : "Lying"; });

TEST_P(PhoneEitherWay, ASatelliteHasItsFootprintsItsMapsAndItsDetails) {
    // Markers on the globe spell the name with spaces and panels write "KAV-7", so the spaced text
    // taps the marker and the other one proves that the panel is there.
    visit("K A V - 7");
    expectOnTheLeft("MOBILE_SATELLITE_FOOTPRINTS");
    EXPECT_TRUE(app->shows("KAV-7"));
    EXPECT_FALSE(app->findObject("OFFICE button"));
    app->tapText("Europe Ku-band");
    app->waitText("EUROPE");

    tapAndRest("MOBILE_SATELLITE_FOOTPRINTS_2D button");
    expectOnTheLeft("MOBILE_SATELLITE_FOOTPRINTS_2D");
    // The pictures arrive some time after the page does, so the test polls until at least three of
    // the images hold a texture instead of trusting a fixed wait.
    app->waitUntil("the thumbnails", [this] {
        const auto images = app->findObject("thumbnails")->findAllInChildren<engine::RawImage>();
        return std::ranges::count_if(images, [](const auto* image) { return image->texture() != nullptr; }) >= 3;
    });

    tapAndRest("MOBILE_SATELLITE_DETAILS button");
    expectOnTheLeft("MOBILE_SATELLITE_DETAILS");
    EXPECT_TRUE(app->shows("The flagship of the fleet"));
    app->waitObject("logo");
    EXPECT_THAT(
        analyticsEvents(),
        IsSupersetOf({"use_mobile_ui : param=True", "main_screen_satellite_footprints_tab_clicked : param=KAV-7",
                      "main_screen_satellite_moreinformation_footprint_tab_clicked : param=KAV-7"}));

    // Closing the panel lets go of the satellite but keeps the footprint that was tapped, so the
    // count stays at 1.
    tapAndRest("close button");
    expectOnlyTheGlobe();
    EXPECT_FALSE(satelliteSelected());
    EXPECT_EQ(footprintCount(), 1);
}

TEST_P(PhoneEitherWay, TeleportsAndOfficesStayOnTheirPlacesInTheGap) {
    tapAndRest("toolbar toggle");
    tapAndRest("FILTERS button");
    expectOnTheRight("FILTERS");
    // Switches on the teleport markers, one of which is visited below by its label.
    app->tapObject("teleports checkbox");
    // Tapping the toggle a second time sends the toolbar away together with the panel opened from
    // it.
    tapAndRest("toolbar toggle");
    expectOnlyTheGlobe();

    visit("Lagoon");
    expectOnTheLeft("MOBILE_TELEPORT_FOOTPRINTS");
    // The camera has flown to the teleport, so the middle of the gap is its place, with its name beside it.
    const auto hit =
        service<kav::view::orbitalPage::camera::CameraPositionController>().getHitCoordinate(viewport().center());
    // Has to stop the test here, because the next line dereferences the hit.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->toReadableString(), sites().selectedTeleport()->coordinate().toReadableString());
    EXPECT_TRUE(std::ranges::any_of(engine::RenderSystem::current().visibleTexts(), [](const auto& shown) {
        return shown.text == "Lagoon" && shown.screenBounds.contains(viewport().center() + Vector2(60, 0));
    }));

    // Part of a name such as "Europe Ku-band" is enough, so the test does not depend on which
    // footprints serve this teleport.
    app->tapText("-band");
    EXPECT_EQ(footprintCount(), 1);
    tapAndRest("MOBILE_TELEPORT_DETAILS button");
    expectOnTheLeft("MOBILE_TELEPORT_DETAILS");
    EXPECT_TRUE(app->shows(sites().selectedTeleport()->address.value()));
    EXPECT_THAT(analyticsEvents(), IsSupersetOf({"main_screen_teleport_linkedsatellites_clicked : param=Lagoon",
                                                 "main_scren_teleport_details_clicked : param=Lagoon"}));

    tapAndRest("toolbar toggle");
    tapAndRest("SEARCH button");
    // Opening a tool drops the selected teleport; the link assistant's keeping of a satellite is
    // tested on its own further down.
    EXPECT_FALSE(sites().selectedTeleport());
    chooseTab("office");
    app->tapObject("search field");
    app->type("nair");
    app->key(engine::Key::Enter);
    app->wait(1);
    app->tapText("Nairobi");
    app->wait(2);
    expectOnTheLeft("OFFICE");
    app->tapText("CALL US");
    EXPECT_THAT(app->openedUrls(), ElementsAre("tel:+254200000116"));

    // Escape closes the panel with the same outcome as its close button.
    app->key(engine::Key::Escape);
    app->wait(1);
    expectOnlyTheGlobe();
}

TEST_P(PhoneEitherWay, ALongPressBringsTheToolsInAndALinkIsTypedOnTheScreen) {
    // No panel is open yet, so the gap is the whole screen and the press lands in its middle. The
    // pressed place comes back as coordinates in the search panel.
    app->longPress(middleOfTheGap());
    app->waitText("18.00,20.00");
    app->wait(1);
    expectOnTheRight("SEARCH");

    tapAndRest("LINK button");
    tapAndRest("destination field");
    // Both rectangles count from the lower left, so the field's lower edge must be at or above the
    // keyboard's upper edge for the visitor to see what is typed.
    EXPECT_GE(placeOf("destination field").y, placeOf("virtual keyboard").max().y);
    app->type("nairobi");
    app->key(engine::Key::Enter);
    app->waitText("Nairobi, Kenya");
    app->waitText("SHOW LINKS");
    tapAndRest("link search button");
    // The capitals tell the finished search from the suggestion "Nairobi, Kenya" that was waited
    // for before.
    app->waitText("NAIROBI, KENYA");
    expectOnTheRight("LINK");

    visit("NEW SEARCH");
    EXPECT_TRUE(app->shows("SHOW LINKS"));
}

TEST_P(PhoneEitherWay, AboutFillsTheScreenAndAWordRevealsTheFootprintsTool) {
    visit("K A V - 7");
    tapAndRest("toolbar toggle");
    app->tapObject("MOBILE_SATELLITE_FOOTPRINTS button");
    app->wait(1);
    tapAndRest("ABOUT_US button");
    // The information page takes no interest in a satellite, so opening it ends the selection just
    // as the other tools do, save the link assistant.
    EXPECT_FALSE(satelliteSelected());
    expectOnTheRight("ABOUT_US");
    app->tapText("WEBSITE");
    EXPECT_THAT(app->openedUrls(), ElementsAre(StartsWith("https://")));
    tapAndRest("close button");
    expectOnlyTheGlobe();

    // Shows that the tool is hidden at first; without this check the word typed below would prove
    // nothing.
    EXPECT_FALSE(app->findObject("FOOTPRINTS button"));
    tapAndRest("SEARCH button");
    // Neither a tap on the search field nor Enter is needed: the panel opens as soon as the word
    // is complete.
    app->type("beamchartsview");
    app->wait(1);
    expectOnTheRight("FOOTPRINTS");
    app->tapText("Europe Ku-band");
    EXPECT_EQ(footprintCount(), 1);
    // The button of the panel that is already open closes it.
    tapAndRest("FOOTPRINTS button");
    expectOnlyTheGlobe();
}

TEST_P(PhoneEitherWay, TheLinkAssistantsHintShowsWhole) {
    tapAndRest("toolbar toggle");
    tapAndRest("LINK button");
    const auto texts = engine::shownTexts();
    // The beginning is enough to find the hint. What is checked is its layout, since the text
    // property keeps all the words even when fewer of them are drawn.
    const auto hint = std::ranges::find_if(texts, [](const auto& shown) { return shown.text.starts_with("Type, or"); });
    ASSERT_NE(hint, texts.end());
    EXPECT_FALSE(hint->graphic->layout().isCut()) << hint->text;
}

TEST_P(PhoneEitherWay, NoTitleOfATabOrARowIsCut) {
    tapAndRest("toolbar toggle");
    for (const char* panelId : {"SEARCH", "FILTERS", "LINK"}) {
        SCOPED_TRACE(panelId);
        tapAndRest(std::string(panelId) + " button");
        const auto& panel = core::required(app->findObject(std::string(panelId) + " panel"), panelId);
        for (const auto& shown : engine::shownTexts())
            if (shown.graphic->object().isWithin(panel)) {
                EXPECT_FALSE(shown.graphic->layout().isCut()) << shown.text;
            }
    }
    tapAndRest("SEARCH button");
    // Checked only lying down. Upright the tabs may run past the end of their row, which is why
    // chooseTab can slide it.
    if (!GetParam()) {
        EXPECT_LE(placeOf("office").max().x, placeOf("categories").max().x + 1) << "lying, the tabs share their row";
    }
    chooseTab("office");
    EXPECT_EQ(app->findObject("categories")->get<kav::ui::utils::components::ButtonGroup>().selectedValue(), "office");
}

TEST_F(Phone, MarkersInTheGapTakeTapsAndOnlyTheLinkAssistantKeepsTheSatellite) {
    launch(PHONE);
    visit("K A V - 7");
    // A second marker is tapped while the first satellite's panel is open. The panel must change
    // its content and not merely stay, hence the look for a footprint of the old satellite.
    visit("K A V - 1 1");
    EXPECT_TRUE(app->shows("KAV-11"));
    EXPECT_FALSE(app->shows("Europe Ku-band"));
    expectOnTheLeft("MOBILE_SATELLITE_FOOTPRINTS");

    tapAndRest("toolbar toggle");
    tapAndRest("LINK button");
    // The satellite stays selected as the link's starting point although its own panel and title
    // bar are gone. Going on to FILTERS then drops it.
    EXPECT_TRUE(satelliteSelected());
    EXPECT_FALSE(app->findObject("title bar"));
    tapAndRest("FILTERS button");
    EXPECT_FALSE(satelliteSelected());

    visit("K A V - 7");
    expectOnTheLeft("MOBILE_SATELLITE_FOOTPRINTS");
    EXPECT_FALSE(app->findObject("FILTERS panel"));
    // A tap on the globe beside the markers closes the panel and clears the selection.
    app->tap(middleOfTheGap());
    app->wait(1);
    expectOnlyTheGlobe();
}

TEST_F(Phone, ToolbarsThatAreCalledBackWhileLeavingStayAndTheDemoSendsTheLeftOneAway) {
    // Written before launch, so that the app starts with this delay. Twenty seconds leave room for
    // the steps that come before the long wait.
    writeResource("deployment.json", R"({"inactivityDelayInSeconds": 20})");
    launch(PHONE);
    tapAndRest("toolbar toggle");
    // The place is noted before the first tap, because the toggle may move with its toolbar. The
    // second tap follows at once and so meets a toolbar that is still on its way out.
    const Vector2 toggle = app->positionOfObject("toolbar toggle");
    app->tap(toggle);
    app->tap(toggle);
    app->wait(1);
    // Back at the right edge of a screen 1920 pixels wide, so the call back has won over the
    // leaving.
    EXPECT_NEAR(placeOf("SEARCH button").max().x, 1920, 1);

    visit("K A V - 7");
    auto& selection = service<SelectionService>();
    // Kept in a local, since closing the panel clears the selection. Selecting it again without a
    // wait catches the left toolbar while it is leaving.
    const auto satellite = selection.selectedOrbitalPosition().selectedSatellite().satellite();
    app->tapObject("close button");
    selection.selectSatellite(satellite);
    app->wait(1);
    expectOnTheLeft("MOBILE_SATELLITE_FOOTPRINTS");
    EXPECT_NEAR(placeOf("close button").x, 0, 1);

    // One second more than the delay of 20 set above.
    app->wait(21);
    expectOnlyTheGlobe();
}

TEST_F(Phone, OpenPanelsFollowTheScreenWhenItIsTurned) {
    launch(PHONE);
    // Sets the markers through the service to spare the way through the filter panel.
    service<kav::services::staticMarkers::StaticMarkersService>().setTeleportsVisibility(true);
    visit("Lagoon");
    app->resize(UPRIGHT_PHONE.size);
    // A tenth of a second is all the panels get: they have to take their new places at once and
    // not slide there.
    app->wait(0.1);
    expectOnTheLeft("MOBILE_TELEPORT_FOOTPRINTS");
    EXPECT_GT(viewport().width, 300);

    tapAndRest("toolbar toggle");
    tapAndRest("ABOUT_US button");
    app->resize(PHONE.size);
    app->wait(0.1);
    expectOnTheRight("ABOUT_US");
    // The button sits in the middle of the title bar: half of 151 is about 76, counted down from
    // the top of a screen 1080 pixels high.
    EXPECT_NEAR(placeOf("close button").center().y, 1080 - 76, 2);
    tapAndRest("FILTERS button");
    expectOnTheRight("FILTERS");
}

TEST_F(Phone, UprightTheGlobeShowsBesideEachPanelWhatWasAskedFor) {
    launch(UPRIGHT_PHONE);
    // Two footprints are chosen together, so the camera has to bring both into the narrow gap, and
    // their labels must show without being cut.
    visit("K A V - 7");
    app->tapText("Europe Ku-band");
    app->tapText("Africa C-band");
    app->waitText("AFRICA");
    app->wait(2);
    expectTheGlobeInTheGap();
    expectOnTheGlobe("EUROPE");
    expectOnTheGlobe("AFRICA");
    tapAndRest("close button");

    app->longPress(middleOfTheGap());
    app->waitObject("SEARCH panel");
    app->wait(2);
    expectOnTheRight("SEARCH");
    expectTheGlobeInTheGap();

    tapAndRest("LINK button");
    tapAndRest("destination field");
    app->type("nairobi");
    app->key(engine::Key::Enter);
    app->waitText("Nairobi, Kenya");
    tapAndRest("link search button");
    app->waitText("NAIROBI, KENYA");
    // The footprint that serves the destination, built on workers that take their own time.
    app->waitText("EAST AFRICA");
    // The label can appear while the camera is still moving, so the globe's place is measured two
    // seconds later.
    app->wait(2);
    expectOnTheRight("LINK");
    expectTheGlobeInTheGap();
    expectOnTheGlobe("EAST AFRICA");
    // Whatever its length, the name of the teleport that serves the link ends before the panel.
    expectOnTheGlobe("Tagus", true);
}

TEST_F(Phone, UprightASiteFoundInTheSearchShowsBesideItsPanelAndNotUnderTheStrip) {
    // The site serves as the row to tap, as the label expected on the globe and as the trace in
    // failures; the query is typed in small letters to show that case does not matter.
    struct Case {
        const char* tab;
        const char* query;
        const char* site;
        const char* panelId;
    };
    launch(UPRIGHT_PHONE);
    for (const Case& chosen : {Case{"teleport", "fenland", "Fenland", "MOBILE_TELEPORT_FOOTPRINTS"},
                               Case{"office", "paris", "Paris", "OFFICE"}}) {
        SCOPED_TRACE(chosen.site);
        // Each round ends on the bare globe, so the toolbar has to be brought in again.
        tapAndRest("toolbar toggle");
        tapAndRest("SEARCH button");
        chooseTab(chosen.tab);
        app->tapObject("search field");
        app->type(chosen.query);
        app->key(engine::Key::Enter);
        app->wait(1);
        visit(chosen.site);
        expectOnTheLeft(chosen.panelId);
        expectOnTheGlobe(chosen.site);
        tapAndRest("close button");
    }
}

TEST_F(Phone, UprightTheSatellitePagesLeaveTheMenuButtonFree) {
    launch(UPRIGHT_PHONE);
    visit("K A V - 7");
    for (const PanelId pageId : {PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D, PanelId::MOBILE_SATELLITE_DETAILS}) {
        const std::string page = toString(pageId);
        SCOPED_TRACE(page);
        tapAndRest(page + " button");
        expectOnTheLeft(page);
        // Brings the tools in over the satellite page and sends them away again. Unlike the choice
        // of a tool, this must leave the page open.
        tapAndRest("toolbar toggle");
        EXPECT_TRUE(app->findObject("SEARCH button"));
        tapAndRest("toolbar toggle");
        EXPECT_FALSE(app->findObject("SEARCH button"));
        EXPECT_EQ(openPanel(), pageId);
    }
}

TEST_F(Phone, TheMapsAndTheDetailsFollowTheSatelliteThatIsChosenMeanwhile) {
    launch(PHONE);
    visit("K A V - 7");
    tapAndRest("MOBILE_SATELLITE_FOOTPRINTS_2D button");
    app->waitText("Europe Ku-band");
    visit("K A V - 1 2");
    EXPECT_TRUE(app->shows("KAV-12"));
    app->waitText("Central Europe Ka-band");
    // "Central Europe Ka-band" does not contain this name, so the check holds even if parts of a
    // text are matched.
    EXPECT_FALSE(app->shows("Europe Ku-band"));

    tapAndRest("MOBILE_SATELLITE_DETAILS button");
    EXPECT_TRUE(app->shows("where three continents meet"));
    // Goes back while the details are open: the page must stay on the details and swap the words,
    // not return to the footprints.
    visit("K A V - 7");
    EXPECT_EQ(openPanel(), PanelId::MOBILE_SATELLITE_DETAILS);
    EXPECT_TRUE(app->shows("The flagship of the fleet"));
    EXPECT_FALSE(app->shows("where three continents meet"));
}

TEST_F(Phone, WhileTypingThreeResultsShowAndEveryButtonThatShowsTakesTouches) {
    // The quit button adds a square to the strip, which makes it the harder case. One file serves
    // both launches.
    writeResource("applicationSettings.json", R"({"showQuitButton": true})");
    for (const Device& phone : {PHONE, UPRIGHT_PHONE}) {
        SCOPED_TRACE(phone.size.width);
        launch(phone);
        tapAndRest("toolbar toggle");
        tapAndRest("SEARCH button");
        expectToSearchAboveTheKeyboard();
    }
}

TEST_F(Phone, AStripWithMoreSquaresThanTheShortSideHoldsScrolls) {
    writeResource("applicationSettings.json", R"({"showQuitButton": true})");
    launch(PHONE);
    tapAndRest("toolbar toggle");
    tapAndRest("SEARCH button");
    app->type("beamchartsview");
    tapAndRest("FOOTPRINTS button");
    // Seven squares, with the toggle's room: the quit button stands at the bottom.
    EXPECT_NEAR(placeOf("quit button").y, 0, 1);

    // As a build with one more tool would have it.
    engine::SceneObject& column = *app->findObject("SEARCH button")->parent();
    column.addRect("eighth square").add<engine::LayoutElement>(engine::fixedSize(-1, placeOf("SEARCH button").height));
    // Placed before the quit button, so that one stays last and is pushed down by the height of a
    // square, below the screen's edge.
    app->findObject("eighth square")->setSiblingIndex(2);
    app->wait(0.5);
    EXPECT_LT(placeOf("quit button").y, 0);

    const Vector2 strip = app->positionOfObject("LINK button");
    // Driver points count from the top, so taking 400 from y moves the finger up, and the strip
    // follows until its last square is in sight.
    app->drag(strip, strip - Vector2(0, 400), 0.5f);
    app->wait(1);
    EXPECT_GE(placeOf("quit button").y, 0);
    app->tapObject("quit button");
    EXPECT_TRUE(app->engine().quitRequested());
}

// With 300 dots per inch a unit is 300 / 140 pixels, so the checkbox of 44 units should be about
// 94.3 pixels high.
TEST_F(Phone, ATabletGetsTheLargeLayoutEnlargedForItsDensity) {
    launch(TABLET);
    EXPECT_THAT(analyticsEvents(), Contains("use_mobile_ui : param=False"));
    EXPECT_FALSE(app->findObject("toolbar toggle"));
    tapAndRest("FILTERS button");
    app->wait(1);
    // A unit is as large as one at 140 dpi.
    EXPECT_NEAR(placeOf("offices checkbox").height, 44 * 300 / 140.f, 0.1);
}

}  // namespace
}  // namespace journeys
