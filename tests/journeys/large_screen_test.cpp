/*
 * Works through the large layout of the whole application: filters, panels, site popups, search,
 * breadcrumbs and toolbar. LargeScreen adds shared steps and lookups to Journey, and LargeScreenOn
 * repeats a set of checks on several screen sizes and densities. Tests mix real taps and keys with
 * state set straight through the services, then compare services, analytics and screen rectangles.
 * The application must be started before a helper is used, because services and objects are looked
 * up in the running scene. Since y grows upwards, a rectangle's y is its lower edge and max().y
 * its upper one.
 */
#include <fmt/core.h>

#include "engine/render/render_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/content/kav_data_repository.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "support/task_outcome.h"
#include "ui/components/toggles/checkbox.h"
#include "ui/screen/about/about_us_panel.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace journeys {
namespace {

using engine::Rect;
using kav::model::FootprintInfoPtr;
using kav::services::earthIconManager::EarthIconAttachedPanelsService;
using kav::services::panels::PanelId;
using kav::services::panels::PanelsService;
using kav::services::selectionService::SelectionService;
using kav::services::staticMarkers::StaticMarkersService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class LargeScreen : public Journey {
protected:
    // These references come from the container of the running application, so take them again
    // after another launch.
    StaticMarkersService& markers() const { return service<StaticMarkersService>(); }
    EarthIconAttachedPanelsService& sites() const { return service<EarthIconAttachedPanelsService>(); }
    auto& footprints() const { return service<SelectionService>().selectedFootprints(); }

    // Relies on the naming of scene objects: "FILTERS" stands for both "FILTERS button" and
    // "FILTERS panel". The last wait lets the panel settle before anything in it is measured or
    // tapped.
    void open(const std::string& panelId) {
        app->tapObject(panelId + " button");
        app->waitObject(panelId + " panel");
        app->wait(1.5);
    }

    // The taps toggle the boxes, so this shows the sites only when both boxes start out clear.
    void showSites() {
        open("FILTERS");
        app->tapObject("offices checkbox");
        app->tapObject("teleports checkbox");
        app->tapObject("close button");
        app->wait(1);
    }

    void visit(const std::string& site) {
        app->tapText(site);
        app->wait(2);
    }

    // The index counts only the footprints that have GeoJSON, and one out of range throws. An
    // unknown satellite name gives null, which callers here do not expect.
    FootprintInfoPtr footprint(const std::string& satelliteName, size_t index = 0) const {
        const auto satellites = support::resultOf(service<kav::model::KAVDataRepository>().getSatellites());
        for (const auto& satellite : *satellites)
            if (satellite->name == satelliteName) return satellite->footprintsWithGeoJson().at(index);
        return nullptr;
    }

    /// In pixels from the lower left corner.
    Rect placeOf(const std::string& name) const {
        return engine::screenRectOf(core::required(app->findObject(name), name.c_str()).rect());
    }

    // Waits first, so that crumbs being added or taken away have settled. The list is empty both
    // when the row is missing and when none of its labels is active.
    std::vector<std::string> breadcrumbs() {
        app->wait(1);
        std::vector<std::string> names;
        if (const auto* row = app->findObject("breadcrumbs"))
            for (const auto* label : row->findAllInChildren<engine::Text>())
                if (label->object().activeInHierarchy()) names.push_back(label->text());
        return names;
    }

    // The count must come from analyticsEvents() earlier in the same launch. If it was 5 and there
    // are 7 events now, the last 2 are returned.
    std::vector<std::string> eventsSince(size_t count) const {
        const auto all = analyticsEvents();
        return {all.begin() + static_cast<std::ptrdiff_t>(count), all.end()};
    }
};

TEST_F(LargeScreen, TheFiltersSwitchWhatStandsOnTheGlobeAndClearAllTakesItAway) {
    launch();
    EXPECT_THAT(analyticsEvents(), Contains("use_mobile_ui : param=False"));
    // Set through the services before the panel opens, so the checkbox test below shows that the
    // panel takes up state it did not cause itself.
    markers().setConnectionsVisibility(true);
    footprints().addSelectedFootprint(footprint("KAV-7"));
    markers().setSatelliteDisplayMode(StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D);

    open("FILTERS");
    EXPECT_TRUE(app->findObject("connections checkbox")->get<kav::ui::utils::components::Checkbox>().isChecked());
    app->tapObject("3D");
    EXPECT_EQ(markers().satelliteDisplayMode(), StaticMarkersService::SatelliteDisplayMode::SATELLITES_3D);
    // The offices are switched on alone first. Nairobi without Lagoon shows that the two
    // checkboxes work independently.
    app->tapObject("offices checkbox");
    app->waitText("Nairobi");
    EXPECT_FALSE(app->shows("Lagoon"));
    app->tapObject("teleports checkbox");
    app->waitText("Lagoon");
    app->tapObject("2D");

    // Counted after the earlier taps, so that indexes 0 and 1 below are the first two events
    // caused by clearing, in that order.
    const size_t before = analyticsEvents().size();
    app->tapObject("clear all button");
    app->wait(1);
    EXPECT_FALSE(app->shows("Lagoon"));
    EXPECT_FALSE(markers().areOfficesVisible() || markers().areConnectionsVisible());
    EXPECT_EQ(footprints().count(), 0);
    EXPECT_EQ(markers().satelliteDisplayMode(), StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D);
    EXPECT_THAT(eventsSince(before).at(0), StartsWith("main_screen_filter_option_clear_all_clicked"));
    EXPECT_THAT(eventsSince(before).at(1), StartsWith("main_screen_filter_option_clear_footprints_clicked"));
}

TEST_F(LargeScreen, TheAboutPanelsLinksReachTheSystem) {
    launch();
    open("ABOUT_US");
    EXPECT_TRUE(app->shows("GeoNames"));
    app->tapText("CONTACT US");
    app->tapText("WEBSITE");
    // Exactly these two addresses in the order of the taps; anything else opened on the way would
    // fail.
    EXPECT_THAT(app->openedUrls(),
                ElementsAre("mailto:hello@kav-satellites.example", "https://www.kav-satellites.example"));
}

TEST_F(LargeScreen, EscapeAndATapOnTheGlobeCloseAllButATapOnAPanelDoesNot) {
    launch();
    open("ABOUT_US");
    // A tap on text inside the panel must reach the panel and not count as a tap on the globe
    // behind it.
    app->tapText("About KAV");
    EXPECT_EQ(service<PanelsService>().visiblePanel(), PanelId::ABOUT_US);
    app->tap({640, 400});
    app->wait(1);
    EXPECT_FALSE(app->findObject("ABOUT_US panel"));

    showSites();
    visit("Nairobi");
    app->key(engine::Key::Escape);
    app->wait(1.5);
    // Escape has to undo the selection itself as well as the popup and the line that go with it.
    EXPECT_FALSE(sites().selectedOffice());
    EXPECT_FALSE(app->findObject("office popup"));
    EXPECT_FALSE(app->findObject("site line"));
}

TEST_F(LargeScreen, TheLineJoinsAPanelToItsButtonWhateverShapeTheWindowIsGiven) {
    launch();
    open("FILTERS");
    for (const engine::ScreenSize size : {engine::ScreenSize{1900, 800}, {1280, 1024}, {900, 1400}, {1280, 800}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        app->resize(size);
        app->wait(0.1);
        // The vertical piece of the connector. It has to be centred on the button and to run from
        // the panel's upper edge to the button's lower edge, within 1.5 pixels. The panel stays
        // open through all the sizes, so each one tests a new layout of the same objects.
        const Rect line = engine::screenRectOf(app->findObject("connector line")->findDescendant("upright")->rect());
        EXPECT_NEAR(line.center().x, placeOf("FILTERS button").center().x, 1.5);
        EXPECT_NEAR(line.max().y, placeOf("FILTERS button").y, 1.5);
        EXPECT_NEAR(line.y, placeOf("FILTERS panel").max().y, 1.5);
    }
}

TEST_F(LargeScreen, AnOfficeShowsItsAddressAndIsCalledByItsNumberAlone) {
    launch();
    showSites();
    visit("Nairobi");
    EXPECT_TRUE(app->shows("Kenya\n\nPhone: +254 20 000 0116\nFax: +254 20 000 0117"));
    EXPECT_NEAR(placeOf("site line").x, 640, 100);

    app->tapObject("call button");
    // Overwrites the number in the selected office to show what reaches the dialler. Digits,
    // brackets and the hyphen stay, while the star, hashes, semicolon, letter, equals sign and
    // space go, which leaves "06(1)2-3". The plus that begins the office's own number is kept.
    sites().selectedOffice()->phone = "*#06#;x=(1) 2-3";
    app->tapObject("call button");
    EXPECT_THAT(app->openedUrls(), ElementsAre("tel:+254200000116", "tel:06(1)2-3"));

    // Chosen again while its popup is closing.
    const auto office = sites().selectedOffice();
    // The office is already held in a local, so choosing it again does not depend on what closing
    // does to the selection.
    app->tapObject("close button");
    EXPECT_EQ(service<PanelsService>().visiblePanel(), PanelId::NONE);
    // No wait may come before this call, or the popup would have time to finish closing. The text
    // checked two seconds later shows that the earlier closing does not take the new popup away.
    sites().selectOffice(office);
    app->wait(2);
    EXPECT_TRUE(app->shows("Equator Crescent"));
}

TEST_F(LargeScreen, AFootprintIsTickedInATeleportsList) {
    launch();
    showSites();
    visit("Tagus");
    EXPECT_TRUE(app->shows("Estrada do Estuário"));

    app->tapText("LINKED SATELLITES");
    app->wait(1);
    EXPECT_GE(placeOf("teleport popup").y, 0);
    // The second child of the list's first group, a footprint row named after its footprint. The
    // reference is used again after the first tap, so the list must keep its row objects when a
    // footprint is ticked.
    engine::SceneObject& row = app->findObject("linked satellites")->child(0).child(1);
    const size_t before = analyticsEvents().size();
    app->tapObject(row.name());
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(footprints().count(), 1);
    const FootprintInfoPtr ticked = footprints().selectedFootprints().front();
    EXPECT_EQ(ticked->name, row.name());
    EXPECT_THAT(sites().selectedTeleport()->footprint_ids, Contains(ticked->id));
    // One tap gives exactly one event, whose parameter is the teleport's name followed by the
    // footprint's.
    EXPECT_THAT(eventsSince(before),
                ElementsAre("main_screen_teleport_linkedsatellites_footprint_checked : param=Tagus " + row.name()));
    app->tapObject(row.name());
    EXPECT_EQ(footprints().count(), 0);

    // Opening a toolbar panel has to end the teleport's selection, not merely cover its popup.
    open("FILTERS");
    EXPECT_FALSE(sites().selectedTeleport());
    EXPECT_FALSE(app->findObject("teleport popup"));
}

TEST_F(LargeScreen, ATeleportListsOnlyWhatItServesAndSaysWhenItHasNoAddress) {
    launch();
    const FootprintInfoPtr served = footprint("KAV-7");
    const auto teleport = std::make_shared<kav::model::Teleport>();
    // Each id tries one case: -1 matches no satellite, KAV-4 is listed without a footprint of its
    // own, and KAV-7 has both. In the next line KAV-12 is the reverse, a footprint whose satellite
    // is not listed. Only KAV-7 should come through.
    teleport->satellite_ids = {-1, footprint("KAV-4")->satellite()->id, served->satellite()->id};
    teleport->footprint_ids = {served->id, footprint("KAV-12")->id};

    sites().selectTeleport(teleport);
    app->waitText("No address available");
    // An unexpected warning fails a journey, so this one is taken from the console, and it must
    // have come exactly once.
    EXPECT_EQ(console.take("Teleport referencing a satellite that doesn't exist : -1"), 1);
    app->tapText("LINKED SATELLITES");
    app->wait(1);
    // Two rows of 44 make 88. Further rows for KAV-4 or KAV-12 would make the list taller.
    EXPECT_EQ(placeOf("linked satellites").height, 2 * 44);
    EXPECT_TRUE(app->findObject(*served->name));
}

TEST_F(LargeScreen, ALongDescriptionScrollsInATeleportPopupThatKeepsToTheScreen) {
    launch();
    const auto teleport = std::make_shared<kav::model::Teleport>();
    teleport->description = "";
    // Forty lines are meant to be too tall for the popup at a height of 800 but not at 1600.
    for (int line = 0; line < 40; ++line) *teleport->description += "One more antenna<BR \\>";
    sites().selectTeleport(teleport);
    app->wait(2);
    // Kept across the resizes below, where the object is expected to be switched off and on again
    // but not replaced.
    const engine::SceneObject& scrollbar =
        app->findObject("teleport details")->findInChildren<engine::Scrollbar>()->object();

    // Height 800 comes twice so that the scrollbar is seen to go when the window grows and to
    // return when it shrinks.
    for (const int height : {800, 1600, 800}) {
        SCOPED_TRACE(height);
        app->resize({1280, height});
        app->wait(1);
        EXPECT_EQ(scrollbar.activeInHierarchy(), height == 800);
        EXPECT_GE(placeOf("teleport popup").y, 0);
        // The toolbar is at the top in this layout, so its y is the ceiling for the popup.
        EXPECT_LE(placeOf("teleport popup").max().y, placeOf("toolbar").y);
    }
}

TEST_F(LargeScreen, BreadcrumbsNameTheLastSatellitesWithFootprintsAndLeadBackToThem) {
    launch();
    for (const char* name : {"KAV-3", "KAV-4", "KAV-5", "KAV-6", "KAV-7", "KAV-12"})
        footprints().addSelectedFootprint(footprint(name));
    // A second footprint moves KAV-4 from its old place to the end. The order is then 3, 4 taken
    // out, 5, 6, 7, 12, 4, and as five crumbs are shown KAV-3 drops off the front.
    footprints().addSelectedFootprint(footprint("KAV-4", 1));
    EXPECT_THAT(breadcrumbs(), ElementsAre("KAV-5", "KAV-6", "KAV-7", "KAV-12", "KAV-4"));

    // KAV-4 keeps its crumb because its other footprint is still selected. KAV-6 loses its only
    // one and disappears, which makes room for KAV-3 to come back at the front.
    footprints().removeSelectedFootprint(footprint("KAV-4"));
    footprints().removeSelectedFootprint(footprint("KAV-6"));
    EXPECT_THAT(breadcrumbs(), ElementsAre("KAV-3", "KAV-5", "KAV-7", "KAV-12", "KAV-4"));

    // Icons are numbered from 0 in the order shown, so this is the third crumb, KAV-7.
    app->tapObject("icon 2");
    EXPECT_EQ(service<SelectionService>().selectedOrbitalPosition().selectedSatellite().satellite()->name, "KAV-7");
    EXPECT_THAT(analyticsEvents(), Contains("main_screen_teleport_breadcrumb_clicked : param=KAV-7"));
}

TEST_F(LargeScreen, AFadingBreadcrumbTakesNoTapAndStaysWhenItIsNeededAgain) {
    launch();
    footprints().addSelectedFootprint(footprint("KAV-7"));
    // Noted while the crumb is in place, so that the later tap can go to the bare position
    // whatever has become of the object.
    const engine::Vector2 crumb = app->positionOfObject("icon 0");
    app->wait(1);

    footprints().deselectAllFootprints();
    // Follows the deselection without a wait, so the crumb is still fading. The assertion after it
    // proves that the crumb was there to be hit; without it the missing event would prove nothing.
    app->tap(crumb);
    ASSERT_TRUE(app->findObject("icon 0"));
    EXPECT_THAT(analyticsEvents(), testing::Not(Contains(HasSubstr("breadcrumb"))));

    // Selected again before the fade is over. The second that breadcrumbs() waits would be enough
    // for a fade left running to remove the row.
    footprints().addSelectedFootprint(footprint("KAV-4"));
    EXPECT_THAT(breadcrumbs(), ElementsAre("KAV-4"));
    footprints().deselectAllFootprints();
    EXPECT_THAT(breadcrumbs(), IsEmpty());
    EXPECT_FALSE(app->findObject("breadcrumbs"));
}

TEST_F(LargeScreen, OnATouchPCThePanelsStandOnAToolbarAtTheBottom) {
    // Start-up stops short on this platform, so the panel is shown by hand.
    console.allow("Footprint convertion not supported");
    start({PlatformId::WindowsPlayer});
    component<kav::ui::screen::aboutUs::AboutUsPanel>().show({0, 0}, false);
    app->wait(2);

    EXPECT_NEAR(placeOf("toolbar").y, 0, 0.01);
    // On this platform the toolbar lies along the lower edge, and panels stand 16 pixels above its
    // top instead of hanging below it.
    EXPECT_NEAR(placeOf("ABOUT_US panel").y, placeOf("toolbar").max().y + 16, 0.01);
    EXPECT_LE(placeOf("ABOUT_US panel").max().y, 800);
    EXPECT_FALSE(app->findObject("contact button") || app->findObject("website button"));
}

TEST_F(LargeScreen, EveryPanelKeepsToAShortScreen) {
    launch({.size = {1024, 600}});
    // As many units as pixels: the canvas is as short as the screen.
    app->findObject("large screen")->get<engine::CanvasScaler>().setReferenceResolution({1024, 600});
    app->wait(1);
    // Waits before measuring, because the calls before it tap or select without leaving time for
    // the panel to arrive.
    const auto expectOnScreen = [&](const std::string& name) {
        app->wait(1.5);
        const Rect area = app->rectOf(name);
        EXPECT_GE(area.y, 0) << name;
        EXPECT_LE(area.max().y, 600) << name;
    };
    showSites();
    visit("Tagus");
    app->tapText("LINKED SATELLITES");
    expectOnScreen("teleport popup");
    // The panels are not closed in between, so each tap also has to replace the panel or popup
    // that is already open.
    for (const char* panel : {"SEARCH", "LINK", "FILTERS", "ABOUT_US"}) {
        app->tapObject(std::string(panel) + " button");
        expectOnScreen(std::string(panel) + " panel");
    }
    app->key(engine::Key::Escape);
    service<SelectionService>().selectSatellite(footprint("KAV-3")->satellite());
    expectOnScreen("small satellite panel");
    app->tapObject("more information button");
    expectOnScreen("big satellite panel");
}

TEST_F(LargeScreen, ALongSatelliteNameEndsInAnEllipsisBeforeTheBigPanelOfANarrowScreen) {
    launch({.size = {1024, 600}});
    open("SEARCH");
    app->tapText("Satellite");
    app->type("Southern Cross");
    app->tapText("KAV Southern Cross Relay");
    app->wait(2);
    // The same text object is examined before and after the big panel opens, so the reference must
    // stay valid across that change.
    const auto& name = core::required(app->findObject("plate")->findInChildren<engine::Text>(), "The name");
    EXPECT_FALSE(name.layout().isCut()) << "beside the small panel, where it fits";

    app->tapObject("more information button");
    app->wait(2);
    // The content stays complete; the ellipsis belongs to the layout, which is why isCut() is
    // asked as well.
    EXPECT_EQ(name.text(), "KAV Southern Cross Relay");
    EXPECT_TRUE(name.layout().isCut());
    EXPECT_LE(placeOf("plate").max().x, placeOf("big satellite panel").x);
}

TEST_F(LargeScreen, TheWordmarkStandsOnTheGlobeWithoutDarkeningItsSurroundings) {
    launch();
    app->wheel(12);
    app->wait(2);
    const Rect mark = app->rectOf("wordmark");
    // Samples three points 6 pixels outside the wordmark, to the left, above and to the right.
    const auto surroundings = [&] {
        std::vector<engine::Color> colors;
        for (const engine::Vector2 point :
             {engine::Vector2(mark.x - 6, mark.center().y), engine::Vector2(mark.center().x, mark.max().y + 6),
              engine::Vector2(mark.max().x + 6, mark.center().y)})
            colors.push_back(app->pixel(static_cast<int>(point.x), static_cast<int>(point.y)));
        return colors;
    };
    const auto withTheMark = surroundings();
    // The colours must match exactly with the mark switched off, so nothing else may move between
    // the two samplings. The two-second wait after the wheel lets the zoom come to rest first.
    app->findObject("wordmark")->setActive(false);
    EXPECT_EQ(surroundings(), withTheMark);
}

TEST_F(LargeScreen, TheQuitButtonIsThereOnlyWhenTheSettingsAskForIt) {
    launch();
    EXPECT_FALSE(app->findObject("quit button"));

    // Resources are read from the next launch on, hence the second launch within one test.
    writeResource("applicationSettings.json", R"({"showQuitButton": true})");
    launch();
    app->tapObject("quit button");
    EXPECT_TRUE(app->engine().quitRequested());
}

TEST_F(LargeScreen, WhileTypingOnATabletThreeResultsShowAndEveryButtonThatShowsTakesTouches) {
    // Written before the loop because the keyboard check needs to find the quit button on each
    // tablet.
    writeResource("applicationSettings.json", R"({"showQuitButton": true})");
    for (const Device& tablet :
         {SMALL_TABLET, UPRIGHT_SMALL_TABLET, Device{PlatformId::Android, SMALL_TABLET.size, 96}}) {
        SCOPED_TRACE(testing::PrintToString(tablet));
        launch(tablet);
        open("SEARCH");
        expectToSearchAboveTheKeyboard();
        // An inch is 25.4 mm, so 7 mm is about 55 pixels at 200 dpi and about 26 at 96 dpi. The
        // third tablet repeats the first one's size at 96 dpi to bring out that difference.
        const auto millimetres = [](float pixels) { return pixels / engine::screen().dpi * 25.4f; };
        EXPECT_GE(millimetres(placeOf("Enter").height), 7 - 0.01f) << "keys";
        EXPECT_GE(millimetres(placeOf("categories").height), 7 - 0.01f) << "rows";
        app->key(engine::Key::Escape);
    }
}

// Has to equal the text on the screen to the letter, since fontPixels() compares whole strings.
constexpr const char* DESCRIPTION =
    "The flagship of the fleet. From the heart of the arc, KAV-7 brings television to forty million homes in Europe "
    "and carries data networks across Africa and the Gulf.";

/// Every screen that gets the large layout, dense or not, either way up.
class LargeScreenOn : public LargeScreen, public testing::WithParamInterface<Device> {
protected:
    // Launches on the device of the parameter, so the test bodies start with the application
    // ready.
    void SetUp() override { launch(GetParam()); }

    static float millimetres(float pixels) { return pixels / engine::screen().dpi * 25.4f; }
    // A point is a 72nd of an inch: 7 points are about 19 pixels at 200 dpi.
    static float points(float pixels) { return pixels / engine::screen().dpi * 72; }

    /// The glyphs' size in pixels of a text shown with that content.
    static float fontPixels(const std::string& content) {
        // The first text with exactly this content decides. If none is shown the function throws,
        // so a missing text cannot pass as a small one.
        for (const auto& shown : engine::shownTexts())
            if (shown.text == content) {
                // Pixels per unit of the text's own rectangle, whatever scales it: the canvas, its module, itself.
                const engine::RectTransform& rect = shown.graphic->rect();
                // A rectangle 20 units high that covers 30 pixels has a scale of 1.5, which turns
                // a font size of 14 into 21 pixels. The rectangle must have a height other than
                // zero.
                const float scale = engine::screenRectOf(rect).height / rect.height();
                return shown.graphic->layout().fontSize() * scale;
            }
        throw std::runtime_error("No text shows " + content);
    }
};

// The last two devices name only a size and so keep the defaults of Device, a Linux player at 96
// dpi.
INSTANTIATE_TEST_SUITE_P(, LargeScreenOn,
                         testing::Values(SMALL_TABLET, UPRIGHT_SMALL_TABLET, TABLET, Device{.size = {1280, 800}},
                                         Device{.size = {1920, 1080}}),
                         [](const auto& info) {
                             const Device& device = info.param;
                             // The density is part of the name because 1280x800 occurs at two
                             // densities and test names within a suite must be unique.
                             return fmt::format("{}x{}at{}dpi", device.size.width, device.size.height, device.dpi);
                         });

TEST_P(LargeScreenOn, TheGlobeAndItsArcFitAtFirst) {
    EXPECT_THAT(analyticsEvents(), Contains("use_mobile_ui : param=False"));
    const Rect globe = globeOnScreen();
    const float width = static_cast<float>(engine::screen().width);
    EXPECT_GE(globe.x, 0);
    EXPECT_LE(globe.max().x, width);
    // The two ends of the arc.
    for (const std::string end : {"K A V - 4", "K A V - 5"}) {
        // Kept in a local because the label found next is an iterator into it.
        const auto texts = engine::RenderSystem::current().visibleTexts();
        const auto label = std::ranges::find_if(texts, [&](const auto& text) { return text.text == end; });
        ASSERT_NE(label, texts.end()) << end;
        EXPECT_GE(label->screenBounds.x, 0) << end;
        EXPECT_LE(label->screenBounds.max().x, width) << end;
    }
}

TEST_P(LargeScreenOn, RowsButtonsAndTextsKeepASizeThatCanBeReadAndTouched) {
    open("FILTERS");
    EXPECT_GE(millimetres(placeOf("offices checkbox").height), 7);
    EXPECT_GE(millimetres(placeOf("FILTERS button").width), 7);
    EXPECT_LE(placeOf("FILTERS button").max().y, engine::screen().height + 0.5f) << "the button is whole on the screen";
    EXPECT_GE(points(fontPixels("Offices")), 7);
    EXPECT_LE(placeOf("FILTERS panel").max().x, engine::screen().width);
    EXPECT_GE(placeOf("FILTERS panel").y, 0);
}

TEST_P(LargeScreenOn, TheSatellitePanelsStayOnTheScreenAtASizeThatCanBeReadAndTouched) {
    // The row is searched for inside the named panel, so one of the same name in another panel
    // cannot stand in for it.
    const auto expectOnScreenWithRows = [&](const std::string& panelName, const std::string& row) {
        SCOPED_TRACE(panelName);
        const Rect panel = placeOf(panelName);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.max().x, engine::screen().width + 0.5f);
        const auto* inside = core::required(app->findObject(panelName), "panel").findDescendant(row);
        EXPECT_GE(millimetres(engine::screenRectOf(core::required(inside, row.c_str()).rect()).height), 7);
    };
    visit("K A V - 7");
    expectOnScreenWithRows("small satellite panel", "kav-7-europe-ku");
    EXPECT_GE(points(fontPixels("Europe Ku-band")), 7);
    EXPECT_GE(millimetres(placeOf("more information button").height), 7);

    app->tapObject("more information button");
    app->wait(2);
    expectOnScreenWithRows("big satellite panel", "footprints header");
    EXPECT_GE(placeOf("big satellite panel").x, placeOf("small panel proxy").x);
    // The description is measured after this section is opened, as fontPixels() throws for a text
    // that is not shown.
    app->tapText("GENERAL INFORMATION");
    app->wait(1);
    EXPECT_GE(points(fontPixels(DESCRIPTION)), 7);
}

TEST_P(LargeScreenOn, TheLinkAssistantsHintShowsWhole) {
    open("LINK");
    const auto texts = engine::shownTexts();
    // Found by its opening words. Its full content then goes to fontPixels(), which needs an exact
    // match.
    const auto hint = std::ranges::find_if(texts, [](const auto& shown) { return shown.text.starts_with("Type, or"); });
    ASSERT_NE(hint, texts.end());
    EXPECT_FALSE(hint->graphic->layout().isCut()) << hint->text;
    EXPECT_GE(points(fontPixels(hint->text)), 7);
}

}  // namespace
}  // namespace journeys
