/*
 * Drives the search panel of the running application through taps, keys and waits, then checks the
 * listed rows, the pins on the globe, the selection and the analytics events. Each test launches
 * the application first, because the fixture's helpers look things up in it. open() brings the
 * panel up on a category, listed() waits for the search to end before it reads the rows, and
 * placeMarkers() reads the pins. watchRequests() puts a hook into the server that counts matching
 * requests and can make them fail or stall; it stays until another hook replaces it or the fixture
 * goes.
 */
#include <atomic>

#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "ui/components/text_field/text_field.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace journeys {
namespace {

using namespace kav::services;
using engine::Key;
using kav::model::Coordinate;
using kav::ui::utils::components::textField::TextField;
using panels::PanelId;
using sample::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Longitude comes first and latitude second, so this is 36.82 east and 1.29 south. The readable
// text of a coordinate has them the other way round.
constexpr Coordinate NAIROBI{36.82f, -1.29f};
constexpr engine::Vector2 ON_THE_GLOBE{600, 330};

class SearchJourney : public Journey {
protected:
    // The hook from watchRequests() captures this fixture and writes to its counter. The counter
    // is destroyed right after this body, so the hook has to be gone by then.
    ~SearchJourney() override { server.setFaultHook({}); }

    void open(const std::string& category = "location") {
        app->tapObject("SEARCH button");
        // Tests type straight after open(), so the field must already be taking keys; the caret is
        // the sign of that.
        app->waitUntil("the edition", [this] { return app->findObject("caret"); });
        app->tapObject(category);
    }

    // Looked up anew at each call, so it stays right after the panel is reopened or the
    // application launched again.
    TextField& field() { return core::required(app->findObject("search field"), "The search field").get<TextField>(); }

    /// The texts in the list from the top down, once the search is over.
    std::vector<std::string> listed() {
        // The end of a search is known by the absence of the notice. Tests also call listed() for
        // this wait alone and drop what it returns.
        app->waitUntil("the answer", [this] { return !app->findObject("searching notice"); });
        app->wait(0.05);
        auto texts = engine::shownTexts();
        const engine::SceneObject& list = *app->findObject("search results");
        // The shown texts come from the whole screen, so those outside the list are taken out. The
        // panel has to be open here, as the list object is used without a check.
        std::erase_if(texts, [&](const auto& text) { return !text.graphic->object().isWithin(list); });
        // A larger y is higher on the screen, so descending order reads from the top down: 500,
        // 460, 420. Texts at the same height come in no defined order.
        std::sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.screenBounds.y > b.screenBounds.y; });
        std::vector<std::string> lines;
        for (const auto& text : texts) lines.push_back(text.text);
        return lines;
    }

    std::vector<Coordinate> placeMarkers() {
        std::vector<Coordinate> places;
        // Office and teleport icons can be visible too; they are passed over, so the size of the
        // result is the number of place pins.
        for (const auto& icon : service<earthIconManager::EarthIconManager>().visibleIcons())
            if (icon->type == earthIconManager::EarthIconType::LOCATION) places.push_back(icon->position);
        return places;
    }

    Coordinate placeAt(engine::Vector2 position) {
        // The camera controller counts y from the opposite edge to the tests: on a screen 800
        // high, 330 becomes 470. The point must lie on the globe, since the value is taken without
        // asking whether there is one.
        position.y = static_cast<float>(engine::screen().height) - position.y;
        return service<kav::view::orbitalPage::camera::CameraPositionController>().getHitCoordinate(position).value();
    }

    /// Counts the requests whose path contains `piece`, and gives them the fault.
    void watchRequests(std::string piece, Fault fault = Fault::none) {
        // Replaces the hook set before, so one path piece is watched at a time. Other paths are
        // answered as usual and not counted.
        server.setFaultHook([this, piece = std::move(piece), fault](const std::string& path) {
            if (path.find(piece) == std::string::npos) return Fault::none;
            // Counted before the fault is handed back, so a stalled request shows in the counter
            // while its answer is still outstanding.
            ++requests;
            return fault;
        });
    }

    auto& sites() { return service<earthIconManager::EarthIconAttachedPanelsService>(); }
    auto& selection() { return service<selectionService::SelectionService>(); }
    PanelId visiblePanel() { return service<panels::PanelsService>().visiblePanel(); }

    // Atomic so that the hook may count on another thread than the one that reads. It is a running
    // total which watchRequests() does not reset; a test that watches in rounds sets it to 0
    // itself.
    std::atomic<int> requests = 0;
};

TEST_F(SearchJourney, ASatelliteIsFoundByNameAndBandAndSelected) {
    launch();
    open("satellite");
    // Blanks around the text and the case of its letters must not matter: this has to find
    // "KAV-6".
    app->type(" Kav-6 ");
    EXPECT_THAT(listed(), ElementsAre("KAV-6"));
    app->tapObject("kaband");
    EXPECT_THAT(listed(), ElementsAre("Nothing found."));
    app->tapObject("cband");
    app->tapObject("satellite row(Clone)");

    EXPECT_EQ(selection().selectedOrbitalPosition().selectedSatellite().satellite()->title, "KAV-6");
    auto events = analyticsEvents();
    // With the events of other parts removed, the whole sequence can be compared, so a repeated or
    // misplaced search event fails the test.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("main_screen_search_"); });
    EXPECT_THAT(events, ElementsAre("main_screen_search_satellite_tab_clicked : ",
                                    "main_screen_search_band_filter_clicked : param=kaband",
                                    "main_screen_search_band_filter_clicked : param=cband",
                                    "main_screen_search_satellite_tab_result_clicked : param=KAV-6"));
}

TEST_F(SearchJourney, FootprintsAreGroupedFilteredAndSwitchedOnAndOff) {
    launch();
    open("footprint");
    app->type("europe");
    app->tapObject("kaband");
    // Headings and rows are read as one list: a satellite's name, then its matching footprints.
    // KAV-24 has two of them.
    EXPECT_THAT(listed(), ElementsAre("KAV-12", "Central Europe Ka-band", "KAV-24", "Western Europe Ka-band",
                                      "Eastern Europe Ka-band"));
    app->tapText("Central Europe Ka-band");
    auto& footprints = selection().selectedFootprints();
    ASSERT_EQ(footprints.count(), 1);
    // Copied because the footprint leaves the selection further down, while its name is still
    // needed for the events.
    const std::string name = *footprints.selectedFootprints()[0]->name;

    // The row is used again for other footprints, and then for this one.
    app->tapObject("cband");
    // A band replaces the one chosen before and does not add to it, so the Ka-band rows are gone.
    EXPECT_THAT(listed(), ElementsAre("KAV-4", "Europe C-band"));
    app->tapObject("kaband");
    // Filtering the footprint out of the list and in again leaves it selected, which is why the
    // next tap on its row switches it off.
    EXPECT_EQ(footprints.count(), 1);
    app->tapObject(name);
    EXPECT_EQ(footprints.count(), 0);
    EXPECT_THAT(analyticsEvents(), IsSupersetOf({"main_screen_search_footprint_tab_result_checked : param=" + name,
                                                 "main_screen_search_footprint_tab_result_unckecked : param=" + name}));
}

TEST_F(SearchJourney, SitesAreFoundWithAccentsAndPutOnTheGlobe) {
    launch();
    auto& markers = service<staticMarkers::StaticMarkersService>();
    // Both kinds of marker are hidden first, so that their being visible later can come only from
    // choosing a result.
    markers.setOfficesVisibility(false);
    markers.setTeleportsVisibility(false);

    open("teleport");
    EXPECT_EQ(listed().size(), 8) << "the list fills the room that the band tabs leave";
    EXPECT_FALSE(app->findObject("bands"));
    app->type("MÄlarö");
    EXPECT_THAT(listed(), ElementsAre("Nothing found."));
    // Takes away the whole "ö", though it is more than one byte in UTF-8. "MÄlar" is left, which
    // matches "Mälaren" despite the capital "Ä".
    app->key(Key::Backspace);
    EXPECT_THAT(listed(), ElementsAre("Mälaren"));
    app->tapObject("teleport row(Clone)");
    EXPECT_TRUE(markers.areTeleportsVisible());
    EXPECT_EQ(sites().selectedTeleport()->name, "Mälaren");

    app->key(Key::Escape);
    // Lets the panel finish closing; otherwise open() could take the caret of the old one for that
    // of the new.
    app->wait(1);
    open("office");
    // The end of a name is enough: "ków" is found inside "Kraków".
    app->type("ków");
    EXPECT_THAT(listed(), ElementsAre("Kraków"));
    app->tapObject("office row(Clone)");
    EXPECT_TRUE(markers.areOfficesVisible());
    EXPECT_EQ(sites().selectedOffice()->title, "Kraków");
}

TEST_F(SearchJourney, AccentedNamesAreFoundFromTheKeysOfTheOnScreenKeyboard) {
    launch(TABLET);
    app->tapObject("SEARCH button");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"teleport", "bajio", "Bajío"},
        {"office", "krakow", "Kraków"},
        {"satellite", "mekong", "KAV Mékong"},
    };
    for (const auto& [category, typed, name] : cases) {
        app->tapObject(category);
        app->tapObject("search field");
        // Nothing clears the field between the rounds. The text of one category must not carry
        // over to the next, as "bajiokrakow" would find no office.
        app->type(typed);
        EXPECT_THAT(listed(), Contains(name)) << typed;
    }
}

TEST_F(SearchJourney, ATypedPlaceIsLookedUpOnceAndFlownTo) {
    launch();
    watchRequests("geocode");
    open();
    // A letter typed and deleted leaves the field empty, so after the pause the hint must show and
    // no lookup may have been made.
    app->type("x\b");
    app->wait(1.5);
    EXPECT_TRUE(app->shows("Type a place"));
    // The pauses of 0.8 seconds are too short to set off a lookup. One made for "Nai" or "Nairo"
    // would raise the count above 1.
    for (const char* piece : {"Nai", "ro", "bi"}) {
        app->type(piece);
        app->wait(0.8);
    }
    app->waitText("Nairobi, Kenya");
    EXPECT_THAT(listed(), IsSupersetOf({"Nairobi", "Lagoon"}));
    EXPECT_EQ(requests, 1);

    // Time for the flight to end; before that, the checked point of the screen would still show
    // another part of the globe.
    app->wait(1.5);
    EXPECT_LT(placeAt({640, 400}).degreeDistance(NAIROBI), 0.5);
    ASSERT_EQ(placeMarkers().size(), 1);
    EXPECT_LT(placeMarkers()[0].degreeDistance(NAIROBI), 0.5);

    app->tapObject("office row(Clone)");
    EXPECT_THAT(analyticsEvents(),
                IsSupersetOf({"main_screen_search_location_tab_location_clicked : param=Nairobi, Kenya",
                              "main_screen_search_location_tab_office_result_clicked : param=nairobi"}));
}

TEST_F(SearchJourney, WhatIsTypedWhileThePanelOpensIsKept) {
    launch();
    app->tapObject("SEARCH button");
    // Typed without open(), which would wait for the caret: keys that come before the field is
    // ready are the case under test.
    app->type("lisbon");
    app->waitText("Lisbon, Portugal");
    EXPECT_EQ(field().text(), "lisbon");

    app->key(Key::Escape);
    app->wait(1);
    app->tapObject("SEARCH button");
    // Six backspaces for the six letters of "lisbon", which the field still holds. Were one of
    // them lost, a letter would stay in front of "nairobi".
    app->type("\b\b\b\b\b\bnairobi");
    app->waitText("Nairobi, Kenya");
    EXPECT_EQ(field().text(), "nairobi");

    // Nor while the panel before it closes, though a field of that one had the keys, and the panel had been left on
    // another tab.
    app->tapObject("satellite");
    app->key(Key::Escape);
    app->wait(1);
    app->tapObject("LINK button");
    app->tapObject("destination field");
    app->tapObject("SEARCH button");
    // No backspaces here: after the change of tab the field is expected to start empty.
    app->type("oslo");
    app->waitText("Oslo, Norway");
    EXPECT_EQ(field().text(), "oslo");

    // The on-screen keyboard comes with the panel, and stays for a touch on the field that had not yet come to rest.
    launch(TABLET);
    app->tapObject("SEARCH button");
    app->wait(1);
    // Gives the vertical position of the keyboard, not its size, so a keyboard that slides away or
    // in again shows as a changed number.
    const auto keyboardHeight = [&] {
        return core::required(app->findObject("virtual keyboard"), "The keyboard").transform().position().y;
    };
    const float opened = keyboardHeight();
    app->tapObject("search field");
    // Short enough to catch the keyboard in the middle of a movement, which a longer wait might
    // miss because it had come back to rest.
    app->wait(0.15);
    EXPECT_EQ(keyboardHeight(), opened);
    EXPECT_TRUE(field().isEditing());
}

TEST_F(SearchJourney, ThePinGoesWhenThePlaceSearchNoLongerNamesAPlace) {
    launch();
    console.allow("Task execution failed");
    console.allow(server.origin());
    open();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cleared", [&] { app->tapObject("clear button"); }},
        {"nothing found", [&] { app->type(" qqq"); }},
        {"failed",
         [&] {
             // Set after "Lisbon" has been found and pinned, so only the lookup of the longer text
             // fails.
             watchRequests("geocode", Fault::serverError);
             app->type(" portugal");
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        server.setFaultHook({});
        // The "cleared" ending leaves no text, so the button is tapped only when there is
        // something to clear.
        if (!field().text().empty()) app->tapObject("clear button");
        app->type("Lisbon");
        app->waitText("Lisbon, Portugal");
        ASSERT_EQ(placeMarkers().size(), 1);

        end();
        // Called for its wait: the pin is judged once the search that ends the round is over.
        listed();
        EXPECT_THAT(placeMarkers(), IsEmpty());
    }
}

TEST_F(SearchJourney, ACityIsFoundByItsOtherNames) {
    launch();
    open();
    const std::tuple<const char*, const char*, Coordinate> cases[] = {
        {"Kiev", "Kyiv, Ukraine", {30.52f, 50.45f}},
        {"Ulaanbaatar", "Ulan Bator, Mongolia", {106.88f, 47.91f}},
        {"München", "Munich, Germany", {11.58f, 48.14f}},
    };
    // The typed name differs from the one shown. "Kiev" has to bring up "Kyiv, Ukraine" and one
    // pin within 0.1 degrees of 30.52 east, 50.45 north.
    for (const auto& [typed, address, position] : cases) {
        if (!field().text().empty()) app->tapObject("clear button");
        app->type(typed);
        app->waitText(address);
        listed();
        ASSERT_EQ(placeMarkers().size(), 1) << typed;
        EXPECT_LT(placeMarkers()[0].degreeDistance(position), 0.1) << typed;
    }
}

TEST_F(SearchJourney, AnotherOfThePlacesCanBeChosenAndABandDoesNotLoseTheNextSearch) {
    launch();
    open();
    app->type("Santiago");
    app->waitText("Santiago, Chile");
    EXPECT_EQ(listed().at(0), "Santiago");
    const Coordinate first = placeMarkers().at(0);

    app->tapObject("places");
    app->wait(0.5);
    // The first tap opened the choice of places. This one lands 44 units away from the control, on
    // an entry and not on the control itself.
    app->tap(app->positionOfObject("places") + engine::Vector2(0, 44));
    ASSERT_EQ(placeMarkers().size(), 1);
    // More than 5 degrees away means another Santiago, and the single pin shows that it took the
    // place of the first.
    EXPECT_GT(placeMarkers()[0].degreeDistance(first), 5);
    EXPECT_NE(listed().at(0), "Santiago");

    app->tapObject("clear button");
    app->type("Bangkok");
    // The band is tapped without waiting for Bangkok, so the change falls into a search still
    // under way, which must go on to its result.
    app->tapObject("kuband");
    EXPECT_EQ(listed().at(0), "Bangkok");
}

TEST_F(SearchJourney, ALongPressSearchesThePlaceUnderItUnlessAnotherPanelIsOpen) {
    launch();
    app->tapObject("FILTERS button");
    app->longPress(ON_THE_GLOBE);
    EXPECT_EQ(visiblePanel(), PanelId::FILTERS);
    app->key(Key::Escape);
    app->wait(1);
    app->longPress({30, 200});
    EXPECT_EQ(visiblePanel(), PanelId::NONE);

    // The first round starts with the panel closed, the second with it open on the office tab,
    // where the first one's last tap left it. Both must end in the search for places.
    for (const char* category : {"office", "location"}) {
        // Read before the press, because the globe may turn towards the place afterwards and the
        // same point would then give another coordinate.
        const Coordinate pressed = placeAt(ON_THE_GLOBE);
        app->longPress(ON_THE_GLOBE);
        app->waitObject("office row(Clone)");
        app->waitObject("places");
        EXPECT_EQ(field().text(), pressed.toReadableString());
        EXPECT_FALSE(field().isEditing());
        EXPECT_LT(placeMarkers().at(0).degreeDistance(pressed), 1);
        app->wait(1.5);
        app->tapObject(category);
    }
}

TEST_F(SearchJourney, FailuresAreToldInThePlaceOfTheResults) {
    launch();
    console.allow("Task execution failed");
    console.allow(server.origin());
    open();
    // The second round replaces the hook, so geocoding works again and the later request fails.
    // Both failures must give the same message.
    for (const char* failing : {"geocode", "visible-satellites"}) {
        watchRequests(failing, Fault::serverError);
        app->type("Paris");
        app->waitText("could not be completed");
        app->tapObject("clear button");
    }
    // With the server answering again, an unknown name must read as nothing found and not as a
    // failure.
    server.setFaultHook({});
    app->type("Qqqq");
    EXPECT_THAT(listed(), ElementsAre("Nothing found."));
}

TEST_F(SearchJourney, AnAnswerThatHasBeenOvertakenChangesNothing) {
    launch();
    for (const char* overtaker : {"office", "clear button", "SEARCH button"}) {
        SCOPED_TRACE(overtaker);
        if (visiblePanel() == PanelId::NONE) open();
        app->tapObject("location");
        // Without this the count of the round before would end the wait for the request at once.
        requests = 0;
        // A stalled request leaves time to act between question and answer, which is where the
        // overtaking has to happen.
        watchRequests("geocode", Fault::stall);
        app->type("Nairobi");
        app->waitUntil("the request", [this] { return requests > 0; });
        EXPECT_TRUE(app->shows("Searching"));

        app->tapObject(overtaker);
        server.setFaultHook({});
        // Nothing tells when a dropped answer has come; a wait that lasts this long keeps to real time.
        const double until = engine::gameTime() + 3;
        app->waitUntil("the late answer", [&] { return engine::gameTime() > until; });
        EXPECT_THAT(placeMarkers(), IsEmpty());
    }
}

TEST_F(SearchJourney, APanelClosedWhileItOpensDoesNotKeepTheKeyboard) {
    launch(TABLET);
    for (const char* before : {"", "FILTERS button"}) {
        SCOPED_TRACE(before);
        // Closed while it unfolds, or while the one before it still folds away.
        if (*before) app->tapObject(before);
        app->tapObject("SEARCH button");
        // The panel is still on its way in when Escape comes; a longer wait would test the closing
        // of an open panel.
        app->wait(0.2);
        app->key(Key::Escape);
        app->wait(2);
        EXPECT_EQ(visiblePanel(), PanelId::NONE);
        EXPECT_FALSE(app->findObject("virtual keyboard"));
    }
}

TEST_F(SearchJourney, ATabletTypesOnTheOnScreenKeyboard) {
    launch(TABLET);
    app->tapObject("SEARCH button");
    app->waitObject("virtual keyboard");
    // The backspace takes off the wrong "u": "Nairobu" becomes "Nairob", and the last key makes it
    // "Nairobi".
    app->type("Nairobu\bi");
    app->waitText("Nairobi, Kenya");
    EXPECT_EQ(field().text(), "Nairobi");

    // Enter puts the keyboard away but must leave the results standing.
    app->key(Key::Enter);
    app->wait(0.5);
    EXPECT_FALSE(app->findObject("virtual keyboard"));
    EXPECT_THAT(listed(), Contains("Lagoon"));

    app->tapObject("satellite");
    app->tapObject("search field");
    app->type("v-12");
    EXPECT_THAT(listed(), ElementsAre("KAV-12"));
    EXPECT_EQ(visiblePanel(), PanelId::SEARCH);
}

}  // namespace
}  // namespace journeys
