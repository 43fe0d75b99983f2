/*
 * Drives the link assistant through the running application, and judges it by scene objects,
 * texts, camera position, pixels and recorded analytics events. The fixture holds the common
 * steps: launch, open the panel, fill a field, wait for the search button or a message in its
 * place. Trouble is made at the sample server, by stopping it or by a fault hook. One hook is in
 * force at a time, so setting another replaces it and an empty one heals the server. Several tests
 * set a hook before launching, so that the first requests meet it too.
 */
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

#include "core/files.h"
#include "core/text.h"
#include "engine/ui/controls/button.h"
#include "journeys/journey.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "ui/components/text_field/text_field.h"
#include "view/globe/camera/camera_position_controller.h"

namespace journeys {
namespace {

using kav::services::staticMarkers::StaticMarkersService;
using kav::view::orbitalPage::camera::CameraPositionController;
using sample::Fault;

/// Served by no teleport in the Ku-band.
constexpr auto SOUTH_PACIFIC = "-60.00,-150.00";

class LinkJourney : public Journey {
protected:
    // Runs before the body of each test, so the allowances are in place before anything is
    // launched.
    void SetUp() override {
        // Whatever a test breaks, the preloading runs into as well.
        for (const char* noise : {"Unable to download", "Default task failed", "Task execution failed"})
            console.allow(noise);
    }

    // Launches first, so hooks and altered resources must be set before it. Tests that need steps
    // between the launch and the panel call launch() and tap the button themselves.
    void openAssistant() {
        launch();
        app->tapObject("LINK button");
    }

    // The tap gives the field the focus, and the typing goes wherever the focus is. Nothing is
    // emptied first: a field that is used again needs clear() before it, or the new text joins the
    // old.
    void enter(const std::string& role, const std::string& place) {
        app->tapObject(role + " field");
        app->type(place);
    }

    // The typed word and the name it resolves to differ, as "Nairobi" and "Nairobi, Kenya".
    // Waiting for the name before the tap makes sure the search starts from a place that was
    // found. The source is left as it is, and may be empty.
    void showLinksTo(const std::string& place, const std::string& found) {
        enter("destination", place);
        app->waitText(found);
        app->tapObject("link search button");
        app->waitObject("orbital link");
    }

    // The hook copies the view and not the characters it points to, so the text must outlive the
    // hook. String literals do.
    void spoil(std::string_view paths, Fault fault) {
        server.setFaultHook([=](const std::string& path) { return path.starts_with(paths) ? fault : Fault::none; });
    }

    /// Requests of these paths get no answer until the next hook.
    void hold(std::vector<std::string> paths) {
        // The outer function keeps its own copy of the list, as it is called long after hold() has
        // returned. The inner one refers to its surroundings, which is enough for the length of
        // one call. An empty list holds nothing back.
        server.setFaultHook([=](const std::string& path) {
            const auto held = [&](const std::string& start) { return path.starts_with(start); };
            return std::any_of(paths.begin(), paths.end(), held) ? Fault::stall : Fault::none;
        });
    }

    // One Backspace for each byte the field holds at the start: "Qxzvq" takes five, an empty field
    // none. The count is taken before the first key, since the text shrinks while the loop runs.
    void clear(const std::string& role) {
        app->tapObject(role + " field");
        for (size_t left = textOf(role).size(); left > 0; --left) app->key(engine::Key::Backspace);
    }

    // False also while there is no button, so it can be polled when a message still stands in its
    // place.
    bool searchButtonIsLit() const {
        const engine::SceneObject* button = app->findObject("link search button");
        return button && button->get<engine::Button>().interactable();
    }

    // The reason "empty_field" gives "link_assistant_search_fails_because_empty_field : ". The end
    // stays bare because the event carries no parameter, and it has to be there since whole
    // strings are compared.
    static std::string failureEvent(const std::string& reason) {
        return "link_assistant_search_fails_because_" + reason + " : ";
    }
    // Serves to show that something was not reported again, or not at all, which the last event
    // alone could not tell.
    long eventsOf(const std::string& reason) const {
        return std::ranges::count(analyticsEvents(), failureEvent(reason));
    }

    // The failure must be the latest event, so call this right after the step that causes it. The
    // message and the event spell one reason in two ways, such as "emptyField" and "empty_field",
    // hence two parameters.
    void expectMessage(const std::string& name, const std::string& reason) {
        app->waitObject(name + " message");
        EXPECT_EQ(analyticsEvents().back(), failureEvent(reason));
    }

    // Refers to the text inside the live field, so it follows later typing. Copy it to compare
    // before and after. The field must be on the screen.
    const std::string& textOf(const std::string& role) const {
        return app->findObject(role + " field")->get<kav::ui::utils::components::textField::TextField>().text();
    }

    /// Navigation waits for the footprint, however long the server takes.
    void stepUntil(const std::string& count, const std::function<void()>& step) {
        // Looks before it steps, so nothing is done if the count is shown already. 200 tries with
        // 0.6 seconds between them allow about two minutes.
        for (int tries = 0; tries < 200 && !app->shows(count); ++tries) {
            step();
            app->wait(0.6);
        }
        // Ends only this helper when it fails; the calling test goes on with its next line.
        ASSERT_TRUE(app->shows(count));
    }

    // Screen positions grow downwards. With the sign turned, the greater value is the one higher
    // up.
    float heightOf(const std::string& name) { return -app->positionOfObject(name).y; }

    // False when no icon is visible. Icons of other types do not count.
    bool pinsAPlace() const {
        const auto icons = service<kav::services::earthIconManager::EarthIconManager>().visibleIcons();
        return std::ranges::any_of(icons, [](const auto& icon) {
            return icon->type == kav::services::earthIconManager::EarthIconType::LOCATION;
        });
    }
};

TEST_F(LinkJourney, LisbonToNairobiIsDrawnSteppedThroughSwappedAndReset) {
    openAssistant();
    enter("source", "Lisbon");
    app->waitText("Lisbon, Portugal");
    showLinksTo("Nairobi", "Nairobi, Kenya");
    for (const char* text : {"LISBON, PORTUGAL", "TAGUS", "✓ Video and Data support", "16°E", "East Africa Ku-band",
                             "1 of 3", "Tagus", "EAST AFRICA"})
        app->waitText(text);
    // The positions below are read once and used for single pixels, so the picture must have come
    // to rest.
    app->wait(2);
    // Halfway between satellite and teleport, a point the drawn link should pass.
    const engine::Vector2 onTheWayUp =
        (app->positionOfObject("KAV-7") + app->positionOfObject("teleport - Tagus")) / 2.f;
    float whitest = 0;
    // Searches 61 pixels of one row, 30 to either side of the middle, because the line need not
    // pass exactly through it. The blue share is near 1 on a white line.
    for (int dx = -30; dx <= 30; ++dx)
        whitest = std::max(whitest, app->pixel(static_cast<int>(onTheWayUp.x) + dx, static_cast<int>(onTheWayUp.y)).b);
    EXPECT_GT(whitest, 0.95f);

    // The count stands at "1 of 3", so getting to "3 of 3" by the previous button means going
    // round the end.
    stepUntil("3 of 3", [&] { app->tapObject("previous link button"); });
    // Taken once, as each repeated drag begins at the same spot and ends 90 pixels to its left.
    const engine::Vector2 card = app->positionOfObject("satellite step");
    stepUntil("1 of 3", [&] { app->drag(card, card - engine::Vector2(90, 0), 0.2f); });
    stepUntil("2 of 3", [&] { app->tapObject("next link button"); });

    app->tapObject("new search button");
    app->tapObject("swap button");
    app->wait(1);
    EXPECT_FALSE(app->findObject("orbital link"));
    EXPECT_FALSE(app->shows("Tagus"));
    // Swapping exchanges the places of the fields themselves, so their order on the screen is what
    // tells. The steps of the next result must stand in the same order.
    EXPECT_GT(heightOf("destination field"), heightOf("source field"));
    app->tapObject("link search button");
    EXPECT_GT(heightOf("destination step"), heightOf("source step"));

    app->key(engine::Key::Escape);
    app->wait(1);
    // The reset is raised while the panel is closed. On opening, the panel must still show the
    // original order and no text.
    service<kav::services::panels::PanelsService>().onReset.raise();
    app->tapObject("LINK button");
    EXPECT_GT(heightOf("source field"), heightOf("destination field"));
    // Joined, the two texts are empty only if both are.
    EXPECT_EQ(textOf("source") + textOf("destination"), "");
    EXPECT_FALSE(app->findObject("loading message"));
}

TEST_F(LinkJourney, AFirstSearchReadsEachFootprintOnce) {
    std::mutex mutex;
    std::map<std::string, int> reads;
    // The hook is called from the server's threads, hence the lock around the map. It refers to
    // locals of this test and is taken away before the map is read without the lock.
    server.setFaultHook([&](const std::string& path) {
        const std::lock_guard lock(mutex);
        if (path.starts_with("/assets/contours/")) ++reads[path];
        return Fault::none;
    });
    openAssistant();
    showLinksTo("Nairobi", "Nairobi, Kenya");
    server.setFaultHook({});
    std::vector<std::string> readAgain;
    for (const auto& [path, count] : reads)
        if (count > 1) readAgain.push_back(path);
    // Without this the test would also pass if no footprint had been read at all.
    EXPECT_GT(reads.size(), 10U);
    EXPECT_THAT(readAgain, testing::IsEmpty());
}

TEST_F(LinkJourney, LongPressesFillTheFieldsAndTheFlatStripEndsTheResults) {
    openAssistant();
    app->wait(1.5);
    app->longPress({640, 400});
    app->longPress({560, 300});
    // Pressed places are written as latitude and longitude with two decimals. For the source it is
    // enough that something was filled in.
    EXPECT_EQ(textOf("destination"), "18.00,20.00");
    EXPECT_NE(textOf("source"), "");

    app->tapObject("cband");
    app->waitObject("destination places");
    app->waitObject("source places");
    app->tapObject("link search button");
    app->waitObject("orbital link");
    service<StaticMarkersService>().setSatelliteDisplayMode(StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D);
    // The swap button belongs to the fields, so its return shows that the results were left, and
    // the drawn link must be gone with them.
    app->waitObject("swap button");
    EXPECT_FALSE(app->findObject("orbital link"));
}

TEST_F(LinkJourney, EachFailureIsSaidInTheButtonsPlace) {
    openAssistant();
    // Both fields are empty here. This tap accounts for the one empty_field event that the loop
    // below still expects to find alone.
    app->tapObject("message slot");
    expectMessage("emptyField", "empty_field");

    // A place that is not found is said for either field; with the destination empty, a tap on the words that got
    // through would ask for a destination in their place.
    for (const char* role : {"destination", "source"}) {
        // A word that matches no place.
        enter(role, "Qxzvq");
        app->waitObject("placeNotFound message");
        app->tapObject("placeNotFound message");
        app->wait(0.5);
        EXPECT_TRUE(app->findObject("placeNotFound message")) << role;
        EXPECT_EQ(eventsOf("empty_field"), 1) << role;
        clear(role);
    }

    enter("destination", SOUTH_PACIFIC);
    expectMessage("noLinkFound", "no_link_found");

    server.stop();
    // The extra letter turns the text into "-60.00,-150.00x", which has to be looked up anew, now
    // without a server.
    app->type("x");
    expectMessage("noConnection", "no_connection");
}

TEST_F(LinkJourney, CoverageThatCannotBeLoadedIsNotTakenForNoLink) {
    // Coverage is read from these paths, while the place search stays healthy. So the place is
    // found and only the search for links can fail.
    spoil("/assets/", Fault::serverError);
    openAssistant();
    enter("destination", "Nairobi");
    expectMessage("networkError", "network_error");
    EXPECT_EQ(eventsOf("no_link_found"), 0);
}

TEST_F(LinkJourney, WhileAPlaceOrItsLinksAreLookedForTheSlotSaysSoAndTakesNoTap) {
    hold({"/maps/", "/assets/"});
    openAssistant();
    // With the destination still empty, a tap that got through would ask for one.
    enter("source", "Lisbon");
    // The first wait shows that the message stays and does not merely flash by. The second gives a
    // tap that got through the time to change it.
    const auto expectUntouched = [&](const std::string& message) {
        app->waitObject(message + " message");
        app->wait(1.5);
        app->tapObject(message + " message");
        app->wait(0.5);
        EXPECT_TRUE(app->findObject(message + " message")) << message;
    };
    expectUntouched("lookingUp");
    enter("destination", "Nairobi");
    // Replaces the first hook: the place searches are answered now and the coverage is still held,
    // which moves the slot from looking up to loading.
    hold({"/assets/"});
    expectUntouched("loading");
    server.setFaultHook({});
    app->waitUntil("the links", [&] { return searchButtonIsLit(); });
    EXPECT_EQ(eventsOf("empty_field"), 0);
}

TEST_F(LinkJourney, APlaceLeftUnsoughtWhenThePanelClosedIsSoughtWhenItOpens) {
    // Set on a server thread and read by the test, therefore atomic. It is not set back between
    // rounds, which is enough as long as a single row uses it.
    std::atomic<bool> asked = false;
    // Works in two halves: calling it sets the hook before anything is typed, and the function it
    // returns waits, after the typing, until the request has reached the server.
    const auto afterTheAsking = [&] {
        server.setFaultHook([&](const std::string& path) {
            if (!path.starts_with("/maps/")) return Fault::none;
            asked = true;
            return Fault::stall;
        });
        return [&] { app->waitUntil("the place search", [&] { return asked.load(); }); };
    };
    // The first row closes the panel straight after the typing, the second once the request is
    // under way and stalled.
    const std::tuple<const char*, std::function<std::function<void()>()>, const char*, const char*> closings[] = {
        {"in the pause", [] { return [] {}; }, "Nairobi", "Nairobi, Kenya"},
        {"while it is looked up", afterTheAsking, "Lisbon", "Lisbon, Portugal"},
    };
    launch();
    for (const auto& [when, prepare, place, found] : closings) {
        SCOPED_TRACE(when);
        app->tapObject("LINK button");
        const auto untilClosing = prepare();
        enter("destination", place);
        untilClosing();
        // Taken before the closing, to show afterwards that a late answer did not fly the camera
        // to the place.
        const float looking = component<CameraPositionController>().longitude();
        app->key(engine::Key::Escape);
        app->wait(1);
        server.setFaultHook({});
        // An answer that comes now has nobody to show it to.
        app->waitWithServers(2);
        EXPECT_FALSE(app->findObject("LINK panel"));
        EXPECT_FALSE(pinsAPlace());
        EXPECT_NEAR(component<CameraPositionController>().longitude(), looking, 0.5);

        app->tapObject("LINK button");
        // Nothing is typed again, so the name can only come from the text the field had kept.
        app->waitText(found);
        app->waitUntil("the links", [&] { return searchButtonIsLit(); });
        // The text outlives the closing, as just shown, and would mix with the place of the next
        // round.
        clear("destination");
        app->key(engine::Key::Escape);
        app->wait(1);
    }
}

TEST_F(LinkJourney, AHoldWhileLinksAreShownGoesBackToTheFieldsAndSaysWhatItFinds) {
    openAssistant();
    showLinksTo("Nairobi", "Nairobi, Kenya");
    app->wait(2);
    // The camera looks at longitude -150 on the equator, so a press on the middle of the screen
    // means "0.00,-150.00", from where no link leads to Nairobi.
    component<CameraPositionController>().setPosition(-150, 0, 0);
    app->wait(0.5);
    app->longPress({640, 400});

    app->waitObject("swap button");
    EXPECT_EQ(textOf("source"), "0.00,-150.00");
    EXPECT_FALSE(app->findObject("orbital link"));
    EXPECT_FALSE(app->findObject("new search button"));
    expectMessage("noLinkFound", "no_link_found");
}

TEST_F(LinkJourney, TheGlobeIsGivenBackAsTheVisitorHadSetItUp) {
    launch();
    app->tapObject("KAV-7");
    app->tapText("East Africa Ku-band");
    // Opens the filters, ticks the teleports, chooses 2D and closes the filters again.
    for (const char* name : {"FILTERS button", "teleports checkbox", "2D", "FILTERS button"}) app->tapObject(name);
    app->wait(1);
    const auto& markers = service<StaticMarkersService>();
    // Checks the three things set up above, the ticked footprint, the teleports and the display
    // mode, after either way of leaving the results.
    const auto expectAsSetUp = [&](const char* after) {
        app->wait(1.5);
        EXPECT_TRUE(app->findObject("kav-7-east-africa-ku")) << after;
        EXPECT_TRUE(markers.areTeleportsVisible()) << after;
        EXPECT_EQ(markers.satelliteDisplayMode(), StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D) << after;
    };

    app->tapObject("LINK button");
    showLinksTo("Nairobi", "Nairobi, Kenya");
    // The assistant hides the visitor's teleports while it shows its links. This makes sure there
    // is something to give back.
    EXPECT_FALSE(markers.areTeleportsVisible());
    stepUntil("2 of ", [&] { app->tapObject("next link button"); });
    app->tapObject("new search button");
    expectAsSetUp("a new search");

    // The fields have kept their places, so the results can be called up again at once, this time
    // to be left by closing the panel.
    app->tapObject("link search button");
    app->waitObject("orbital link");
    app->key(engine::Key::Escape);
    expectAsSetUp("closing");
}

TEST_F(LinkJourney, APathSearchThatFailsSaysSo) {
    // Links through a teleport of unknown status cannot be sorted.
    const std::string fleet = "json/satelliteIncludeAsso.json";
    // Changes the packaged fleet, so it must come before the launch. The failing satellites
    // request below keeps an answer of the server from taking its place.
    writeResource(fleet, core::replaceAll(core::readFile(folder / ("resources/" + fleet)), "\"owned\"", "\"leased\""));
    spoil("/api/satellites", Fault::serverError);
    console.allow(server.origin());
    openAssistant();
    enter("destination", "Nairobi");
    expectMessage("networkError", "network_error");
}

TEST_F(LinkJourney, AFootprintThatDoesNotLoadBlocksNoStep) {
    openAssistant();
    enter("destination", "Nairobi");
    app->waitText("Nairobi, Kenya");
    app->waitObject("link search button");
    // The links are found by now. Stopping the server and deleting the stored documents leaves the
    // footprints neither source, and stepping must go on without them.
    server.stop();
    std::filesystem::remove_all(dataFolder() + "/data/json");

    app->tapObject("link search button");
    stepUntil("3 of ", [&] { app->tapObject("next link button"); });
}

TEST_F(LinkJourney, AServiceWordLeftInAFieldLeavesNoKeyboardBehind) {
    launch(TABLET);
    const auto typeInto = [&](const std::string& role, const std::string& text) {
        app->tapObject(role + " field");
        app->waitObject("virtual keyboard");
        app->type(text);
        app->wait(2);
    };
    app->tapObject("LINK button");
    // A word the application acts upon. It closes the panel, which is why the button is tapped
    // again below, and the word stays in the field.
    typeInto("source", "beamchartsview");
    app->tapObject("LINK button");
    typeInto("destination", "a");

    // Taking the word up again sets it off, which closes this panel.
    app->tapObject("source field");
    app->wait(2);
    EXPECT_FALSE(app->findObject("LINK panel"));
    EXPECT_FALSE(app->findObject("virtual keyboard"));
}

TEST_F(LinkJourney, AnOvertakenAnswerChangesNothing) {
    std::atomic<bool> asked = false;
    server.setFaultHook([&](const std::string& path) {
        if (!path.starts_with("/maps/")) return Fault::none;
        asked = true;
        return Fault::stall;
    });
    openAssistant();
    enter("destination", "Oslo");
    app->waitUntil("the place search", [&] { return asked.load(); });
    // Takes back the four letters of "Oslo" while its request is still stalled. Only then does the
    // new hook let the answer through.
    for (int i = 0; i < 4; ++i) app->key(engine::Key::Backspace);
    server.setFaultHook({});

    enter("source", "Lisbon");
    app->waitText("Lisbon, Portugal");
    // Lisbon has been answered by now, so answers do come through again and the absence of Oslo
    // means something.
    EXPECT_FALSE(app->shows("Oslo"));
}

TEST_F(LinkJourney, APlaceListOpensBeneathItsFieldWithEveryPlaceAndNotAtAllForOne) {
    openAssistant();
    enter("destination", "Paris");
    app->waitText("Paris, France");
    app->tapObject("destination places");
    app->wait(0.5);
    // A row is 44 high, so a list of one place measures the same before and after the tap.
    EXPECT_EQ(app->rectOf("destination places").height, 44) << "one place opens nothing";

    // The destination's list has the less room beneath it, over the bands and the slot.
    for (const std::string end : {"source", "destination"}) {
        // Empties what is left from "Paris" in the destination. The source has nothing to delete
        // in its round.
        clear(end);
        app->type("San");
        app->waitText("San Antonio, United States");
        app->tapObject(end + " places");
        app->wait(0.5);
        const engine::Rect list = app->rectOf(end + " places");
        EXPECT_GE(list.y, app->rectOf(end + " field").max().y) << end << ": the field stays in sight";
        // Five places match, so the open list is 220 high.
        EXPECT_EQ(list.height, 5 * 44) << end;
        float top = list.y;
        for (const char* place : {"San Antonio, United States", "San Diego, United States", "San Jose, United States",
                                  "San Francisco, United States", "San Miguel de Tucumán, Argentina"}) {
            const engine::Vector2 middle = app->rectOf(place).center();
            EXPECT_TRUE(engine::Rect({list.x, top, list.width, 44}).contains(middle)) << end << ": " << place;
            top += 44;
        }
        app->tapText("San Jose, United States");
        app->wait(0.5);
        // Choosing a place closes the list to the one row that names it.
        EXPECT_EQ(app->rectOf(end + " places").height, 44) << end;
        EXPECT_TRUE(app->shows("San Jose, United States")) << end;
        clear(end);
    }
}

}  // namespace
}  // namespace journeys
