/*
 * Drives the fleet and footprint repository against the fixture's HTTP server, cache folder and
 * packaged resources, and checks which source wins when another fails, is slow or holds rubbish.
 * The helpers at the top build fleet texts whose first satellite is named after its source, so one
 * name tells where a fleet came from. Tests serve an answer, launch, ask the repository and then
 * look at the cache, the requests or the console. Two tests build a repository by hand over a
 * source they release themselves, to see which thread the result arrives on.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "infrastructure/tasks/routine_executor.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/footprint.h"
#include "model/satellites/orbital_position.h"
#include "services/content/content_fixture.h"
#include "services/content/json/json_accessor.h"
#include "services/content/json/json_chain.h"
#include "services/content/kav_data_repository.h"
#include "services/content/repositories/kav_repositories.h"

namespace {

using namespace kav::model;
using namespace support;
using testing::ElementsAre;

// A path below the cache folder, for use with cached() and isCached(). The packaged fleet has the
// same path without the leading data/.
const std::string STORED_FLEET = "data/json/satelliteIncludeAsso.json";

// The position is written as a JSON string, so a test can also pass text such as TBD. `more` is
// pasted before the closing brace and has to bring its own leading comma. Nothing is escaped.
std::string satellite(const std::string& name, const std::string& position, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "orbital_position": ")" + position +
           R"(", "coverage_areas": [], "footprint_ids": [1, 2])" + more + "}";
}

// `lists` is pasted in as whole JSON members, without a comma at either end. The teleport with id
// 4 is in every fleet built here, and the grouping test looks for it.
std::string fleet(const std::vector<std::string>& satellites, const std::string& lists = R"("footprints": [])") {
    return R"({"bands": [], "teleports": [{"id": 4}], "satellites_tree": [)" + core::join(satellites, ",") + "], " +
           lists + "}";
}

// The same name gives the same text each time, so tests can compare a stored file with a fresh
// call, character by character.
std::string fleetOf(const std::string& name) {
    return fleet({satellite(name, "1")});
}

class Repository : public ContentTest {
protected:
    KAVDataRepository& repository() { return *get<KAVDataRepository>(); }

    // Each call launches anew over the same cache folder, so two calls in one test stand for two
    // runs of the app.
    std::string firstSatelliteAtLaunch() {
        launch();
        return resultOf(repository().getSatellites())->Item(0)->name.value();
    }

    // Makes a new FootprintInfo for each call, so a repeated call can find earlier work only by
    // the URL, not by the object.
    FootprintPtr footprintAt(const std::string& url) {
        const auto info = std::make_shared<FootprintInfo>();
        info->geojson = FootprintResource{.url = url};
        return resultOf(repository().getFootprint(info));
    }

    /// Two footprints, with the files /N.json, /smallN.png and /largeN.jpg.
    std::string fleetWithFiles() const {
        // # becomes the footprint's number and @ the server's address. The large image is listed
        // before the small one although the small one is fetched first, so the order seen in the
        // preload test cannot come from this list.
        const std::string footprint = R"({"id": #, "geo_json_id": #, "images": [
            {"size": "high", "url": "@/large#.jpg"}, {"size": "thumbnail", "url": "@/small#.png"}]})";
        // Gives two copies with a comma between them: "@/#.json" becomes "@/1.json,@/2.json".
        const auto both = [](const std::string& entry) {
            return core::replaceAll(entry, "#", "1") + "," + core::replaceAll(entry, "#", "2");
        };
        const std::string lists = R"("footprints": [)" + both(footprint) + R"(], "geo_jsons": [)" +
                                  both(R"({"id": #, "url": "@/#.json"})") + "]";
        // satellite() gives each satellite the footprint_ids 1 and 2, which is why the two
        // footprints carry just these ids.
        return fleet({satellite("A", "1")}, core::replaceAll(lists, "@", server.url()));
    }

    /// Each position's satellites, by name.
    static std::vector<std::string> groupsOf(const OrbitalPositions& positions) {
        std::vector<std::string> groups;
        for (const auto& position : positions) {
            std::vector<std::string> names;
            for (const auto& member : *position) names.push_back(member->name.value() + " ");
            // Names are sorted within a position while the positions keep their order, so tests
            // pin down the order of positions but not that of satellites sharing one. The space
            // after each name stays, as in "twin1 twin2 ".
            std::ranges::sort(names);
            groups.push_back(core::join(names, ""));
        }
        return groups;
    }

    // A second call puts good answers back over those a test has changed, as the preload test does
    // for /small2.png.
    void serveFiles() {
        for (const std::string n : {"1", "2"}) {
            server.serve("/" + n + ".json", {footprintJson(n)});
            server.serve("/small" + n + ".png", {picture(8, 8)});
            server.serve("/large" + n + ".jpg", {picture(8, 8)});
        }
    }
};

/// Gives the fleet's text when the test says so.
struct HeldFleet final : kav::services::kavResourceAccessor::JSONAccessor {
    // Both methods hand out the one task below, so whichever the repository calls stays pending
    // until the test lets that task succeed or fail.
    kav::services::TextTask GetSatellitesJSON() override { return text; }
    kav::services::TextTask GetGeoJSON(const FootprintResource&) override { return text; }

    std::shared_ptr<ManualTask<OptionalText>> text = manualTask<OptionalText>();
};

TEST_F(Repository, ReadsTheFleetAwayFromTheMainThreadAndGivesItBackThere) {
    using namespace kav::services::kavResourceAccessor;
    launch();
    const auto source = std::make_shared<HeldFleet>();
    // Takes the app's assemblers and executor but the held source, so no fleet can arrive before
    // the test releases the text.
    repositories::DefaultKAVRepository first(source, get<assemblers::SatelliteAssembler>(),
                                             get<assemblers::TeleportAssembler>(), get<kav::utils::RoutineExecutor>());
    bool onMainThread = false;
    const auto satellites = first.GetSatellites();
    satellites->success.add([&](auto&, const auto&) { onMainThread = engine::Engine::isMainThread(); });
    const Outcome read(satellites);
    source->text->succeed(OptionalText(fleetOf("A")));
    // succeed() has returned and the result is still open, so the text is not read inside that
    // call. wait() then lets the result come in, and with it the listener that notes the thread.
    EXPECT_FALSE(read.reported());
    EXPECT_EQ(read.wait().value().Satellites.at(0)->name, "A");
    EXPECT_TRUE(onMainThread);
}

/// A footprint whose one ring has that many points, the longitude growing with each.
std::string ringOf(int points) {
    std::string ring;
    // Point 8 becomes [0.008,1]. Both numbers follow from the index, so the test can check single
    // points without keeping a table.
    for (int i = 0; i < points; ++i) ring += fmt::format("{}[{:.3f},{}]", i ? "," : "", i * 0.001, i % 7);
    // The three brackets open the list of polygons, the one polygon and its one ring.
    return R"({"labels": [{"coordinates": [1, 1], "value": "ring"}],
        "features": [{"geometry": {"type": "MultiPolygon", "coordinates": [[[)" +
           ring + "]]]}}]}";
}

TEST_F(Repository, ChecksStoresAndReadsAFootprintAwayFromTheMainThreadAndGivesItBackThere) {
    using namespace kav::services::kavResourceAccessor;
    // The halved text is not valid JSON, so a FormatError on the console is expected.
    console.allow("FormatError");
    launch();
    constexpr int POINTS = 50'000;
    const std::string whole = ringOf(POINTS);
    const std::string url = server.url("/ring.json");
    const auto info = std::make_shared<FootprintInfo>();
    info->geojson = FootprintResource{.url = url};

    // What the source gives, the text or else a failure, and whether the footprint comes. A broken one is none.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {whole.substr(0, whole.size() / 2), false}, {std::nullopt, false}, {whole, true}};
    // The cases share one URL and one cache folder, so their order matters. The whole text comes
    // last because it leaves a file behind, after which isCached() would be true for the others
    // too.
    for (const auto& [given, comes] : cases) {
        SCOPED_TRACE(given ? given->size() : 0);
        const auto source = std::make_shared<HeldFleet>();
        const auto executor = get<kav::utils::RoutineExecutor>();
        repositories::DefaultKAVRepository first(
            std::make_shared<StoringJSONAccessor>(source, get<WriteableJSONAccessor>(), executor),
            get<assemblers::SatelliteAssembler>(), get<assemblers::TeleportAssembler>(), executor);
        const auto footprint = first.GetFootprint(info);
        // Stays empty if neither listener runs, so the comparison with true below also proves that
        // one of them did.
        std::optional<bool> onMainThread;
        const auto where = [&](auto&, const auto&) { onMainThread = engine::Engine::isMainThread(); };
        footprint->success.add(where);
        footprint->failure.add(where);
        const Outcome read(footprint);
        if (given)
            source->text->succeed(OptionalText(*given));
        else
            source->text->fail("The server went away");
        // A failure is already reported when fail() returns, while a text still has to be read.
        EXPECT_EQ(read.reported(), !given) << "a text is read on a worker";
        read.wait();
        EXPECT_EQ(onMainThread, true);
        EXPECT_EQ(isCached(storedGeoJson(url)), comes);
        // Only the missing text fails the task. The halved one succeeds with a null footprint, so
        // a caller has to look at the value as well as at the outcome.
        ASSERT_EQ(read.failed(), !given);
        if (!comes) {
            if (given) {
                EXPECT_EQ(read.value(), nullptr);
            }
            continue;
        }
        const std::vector<Coordinate>& ring = read.value()->features.at(0).geometry.polygons.at(0).coordinates;
        ASSERT_EQ(ring.size(), POINTS);
        for (const int i : {0, 1, POINTS / 2, POINTS - 1}) {
            // The margin of 1e-4 allows for rounding but is a tenth of the step between points, so
            // a ring shifted by one point would fail.
            EXPECT_NEAR(ring[i].longitude, i * 0.001, 1e-4) << i;
            EXPECT_EQ(ring[i].latitude, i % 7) << i;
        }
        // The cache holds the source's text unchanged, not the footprint written out again.
        EXPECT_EQ(core::readFile(cached(storedGeoJson(url))), whole);
    }
}

TEST_F(Repository, LoadsFromTheServerThenFromDiskThenFromThePackage) {
    writeResource("json/satelliteIncludeAsso.json", fleetOf("packaged"));
    server.serve("/fleet", {fleetOf("served")});
    EXPECT_EQ(firstSatelliteAtLaunch(), "served");
    // The fleet is asked for without a language, unlike the channels in the resources tests, which
    // send "en".
    EXPECT_FALSE(server.lastRequest().headers.contains("Accept-Language"));

    // With the server out of reach, the second "served" can only be the copy that the first launch
    // put in the cache.
    const DeadPort gone(DeadPort::Behaviour::Refuses);
    origin = gone.url();
    EXPECT_EQ(firstSatelliteAtLaunch(), "served");

    // With the stored copy gone as well, the packaged fleet is used and also written to the cache.
    std::filesystem::remove(cached(STORED_FLEET));
    EXPECT_EQ(firstSatelliteAtLaunch(), "packaged");
    EXPECT_EQ(core::readFile(cached(STORED_FLEET)), fleetOf("packaged"));
}

TEST_F(Repository, ASlowServerGivesWayToTheStoredFleetAtTheDeadlineAndALateFleetIsKept) {
    // Late stands last because the check after the loop waits for its fleet to reach the cache.
    for (const auto delivery :
         {HttpServer::Delivery::Stalled, HttpServer::Delivery::Trickled, HttpServer::Delivery::Late}) {
        // Written again in each round, so that every delivery starts from the same stored fleet.
        core::writeFile(cached(STORED_FLEET), fleetOf("stored"));
        server.serve("/fleet", {.body = fleetOf("served"), .delivery = delivery});
        launch();
        engine::Network::current().settings.stallSeconds = 60;  // Nothing but the deadline ends the wait.
        EXPECT_EQ(resultOf(repository().getSatellites())->Item(0)->name, "stored");
    }
    // The deadline ends the launch's wait but not the request: the answer that comes in afterwards
    // still replaces the stored fleet.
    EXPECT_TRUE(runUntil([&] { return core::readFile(cached(STORED_FLEET)) == fleetOf("served"); }));
    EXPECT_EQ(firstSatelliteAtLaunch(), "served");
}

// The launch's fleet is written back where it came from; were a late one stored in between, that would undo it.
TEST_F(Repository, ALateFleetStoredWhileTheStoredOneIsReadIsNotUndone) {
    core::writeFile(cached(STORED_FLEET), fleetOf("stored"));
    using namespace kav::services::kavResourceAccessor;
    const std::string read = resultOf(get<JSONAccessor>("DiskJSONAccessor")->GetSatellitesJSON()).value();
    const auto disk = get<WriteableJSONAccessor>("DiskJSONAccessor");
    disk->WriteSatelliteJSON(fleetOf("late"));
    // Writing back the very text that was read leaves the file alone. A plain write would put
    // "stored" over "late".
    disk->WriteSatelliteJSON(read);
    EXPECT_EQ(core::readFile(cached(STORED_FLEET)), fleetOf("late"));
}

TEST_F(Repository, WithoutAStoredFleetTheLaunchWaitsForTheServerPastTheDeadline) {
    // The packaged fleet is there but does not count as a stored one: with an empty cache the
    // launch waits for the late answer and does not fall back on the package.
    writeResource("json/satelliteIncludeAsso.json", fleetOf("packaged"));
    server.serve("/fleet", {.body = fleetOf("served"), .delivery = HttpServer::Delivery::Late});
    EXPECT_EQ(firstSatelliteAtLaunch(), "served");
}

TEST_F(Repository, WhatIsNoFleetIsPassedOverAndReplacesNothing) {
    writeResource("json/satelliteIncludeAsso.json", fleetOf("packaged"));
    // A page that is not JSON, a fleet cut off just after the opening bracket of satellites_tree,
    // and valid JSON that has none of a fleet's lists.
    for (const std::string& bad : {std::string(LOGIN_PAGE), fleetOf("cut").substr(0, 60), std::string("{}")}) {
        core::writeFile(cached(STORED_FLEET), fleetOf("stored"));
        server.serve("/fleet", {bad});
        EXPECT_EQ(firstSatelliteAtLaunch(), "stored");
        EXPECT_EQ(core::readFile(cached(STORED_FLEET)), fleetOf("stored"));

        core::writeFile(cached(STORED_FLEET), bad);
        EXPECT_EQ(firstSatelliteAtLaunch(), "packaged");
        // The first launch passes over the server's answer, the second passes over both the
        // server's answer and the stored file, which makes three in each round.
        EXPECT_EQ(console.take("Source passed over"), 3);
    }
}

TEST_F(Repository, FailsWithoutAnySourceAndTriesAgainLater) {
    console.allow("");
    EXPECT_TRUE(Outcome(repository().getOrbitalPositions()).wait().failed());
    EXPECT_FALSE(isCached(STORED_FLEET));

    // There is no launch in between, so the failed read must not be kept as the answer for later
    // calls.
    server.serve("/fleet", {fleetOf("late")});
    EXPECT_EQ(resultOf(repository().getOrbitalPositions())->Count(), 1);
}

TEST_F(Repository, WorksWithADataFolderThatCannotBeWritten) {
    // A file of this name stops the data folder from being made, so nothing below it can be
    // stored.
    core::writeFile(cached("data"), "A file where the folder should be");
    server.serve("/fleet", {fleetOf("served")});
    EXPECT_EQ(firstSatelliteAtLaunch(), "served");
    EXPECT_NE(footprintAt(server.serve("/1.json", {footprintJson("one")})), nullptr);
    // One message for the fleet and one for the footprint; both were still given to the caller.
    EXPECT_EQ(console.take("Document not stored"), 2);
}

TEST_F(Repository, SortsFiltersAndGroupsWithOneDownload) {
    server.serve("/fleet", {fleet({satellite("far", "20"), satellite("twin1", "10.5"), satellite("planned", "TBD"),
                                   satellite("gone", "3", R"(, "deleted": true)"), satellite("twin2", "10.50"),
                                   satellite("west", "30", R"(, "orbital_position_direction": "west")")})});
    // These reads start before any of them is waited for, so they overlap and have to share the
    // single download counted at the end.
    const auto startedLate = repository().getSatellites();
    const Outcome teleports(repository().getTeleports());
    const auto positions = resultOf(repository().getOrbitalPositions());

    // West 30 sorts as -30 and so comes first, and "10.5" and "10.50" are one position. The
    // satellite without a numeric position and the deleted one are left out.
    EXPECT_THAT(groupsOf(*positions), ElementsAre("west ", "twin1 twin2 ", "far "));
    EXPECT_EQ(teleports.value()->Item(0)->id, 4);
    // Compares pointers: the satellite list and the positions share their objects, and the list is
    // sorted too, since "far" came first in the fleet.
    EXPECT_EQ(resultOf(startedLate)->Item(0), positions->Item(0)->Item(0));
    EXPECT_EQ(requestsFor("/fleet"), 1);
}

TEST_F(Repository, OneLongitudeIsOnePositionWhateverItsSignOrTurn) {
    const std::string west = R"(, "orbital_position_direction": "west")";
    server.serve("/fleet", {fleet({satellite("east180", "180"), satellite("zero", "0"),
                                   satellite("west180", "180", west), satellite("turn", "360"),
                                   satellite("west359.5", "359.5", west), satellite("west540", "540", west),
                                   satellite("tenth", "0.1"), satellite("west359.9", "359.9", west)})});
    const auto positions = resultOf(repository().getOrbitalPositions());
    // West counts as negative and whole turns drop out: 360 gives 0, west 359.9 gives 0.1, west
    // 359.5 gives 0.5, and west 180 and west 540 both give 180. Since 360 - 359.9 is not exactly
    // 0.1 in floating point, the grouping has to bear rounding.
    EXPECT_THAT(groupsOf(*positions),
                ElementsAre("turn zero ", "tenth west359.9 ", "west359.5 ", "east180 west180 west540 "));
    EXPECT_EQ(positions->Item(3)->longitude(), 180);
}

TEST_F(Repository, AnEmptyFleetHasNoOrbitalPosition) {
    // Empty lists still make a valid fleet, unlike the "{}" that is passed over above.
    server.serve("/fleet", {fleet({})});
    EXPECT_EQ(resultOf(repository().getOrbitalPositions())->Count(), 0);
}

TEST_F(Repository, HidesTheFirstOfficeOfTheDeploymentsName) {
    writeResource("json/offices.json", R"({"offices": [{"name": "Seat"}, {"name": "seat", "title": "1"},
                                                       {"name": "seat", "title": "2"}]})");
    const auto startedLate = repository().getOffices();
    const auto offices = resultOf(repository().getOffices());
    // Three offices go in and two remain, the last titled "2", so one office is hidden and a later
    // one of the same name still shows.
    ASSERT_EQ(offices->Count(), 2);
    EXPECT_EQ(offices->Item(1)->title, "2");
    // Both reads give the same list object, so the office is taken out once and not once per
    // caller.
    EXPECT_EQ(resultOf(startedLate), offices);
}

TEST_F(Repository, CachesAFootprintOnlyWhenItReadsAndMendsADamagedCopy) {
    console.allow("FormatError");
    const std::string url = server.serve("/beam.json", {LOGIN_PAGE}) + "?v=2";
    EXPECT_EQ(footprintAt(url), nullptr);
    EXPECT_FALSE(isCached(storedGeoJson(url)));

    server.serve("/beam.json", {footprintJson("beam")});
    EXPECT_EQ(footprintAt(url)->labels.at(0).value, "beam");
    EXPECT_EQ(footprintAt(url)->features.at(0).geometry.polygons.size(), 1u);
    // One request brought the login page and one the good footprint. The third read came from the
    // cache.
    EXPECT_EQ(requestsFor("/beam.json?v=2"), 2);

    // A stored file that is cut short does not count as cached: the footprint is fetched again and
    // the file replaced.
    core::writeFile(cached(storedGeoJson(url)), "{\"labels\": [");
    EXPECT_NE(footprintAt(url), nullptr);
    EXPECT_EQ(core::readFile(cached(storedGeoJson(url))), footprintJson("beam"));
}

TEST_F(Repository, FootprintsWhoseURLsEndAlikeKeepTheirOwnAndOldNamesAreNotTrusted) {
    core::writeFile(cached("data/json/beam.json"), footprintJson("stored under its file name alone"));
    // 250 letters and ".json" make 255 characters, so a cache name that added anything to this one
    // would be too long to store.
    const std::string longest = "/C/" + std::string(250, 'b') + ".json";  // As long as a file's name may be.
    const std::string a = server.serve("/A/beam.json", {footprintJson("A")});
    const std::string b = server.serve("/B/beam.json", {footprintJson("B")});
    const std::string c = server.serve(longest, {footprintJson("C")});
    // The first pass downloads and the second reads the cache, where a shared file would give one
    // footprint another's label.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(footprintAt(a)->labels.at(0).value, "A");
        EXPECT_EQ(footprintAt(b)->labels.at(0).value, "B");
        EXPECT_EQ(footprintAt(c)->labels.at(0).value, "C");
    }
    for (const std::string& target : {std::string("/A/beam.json"), std::string("/B/beam.json"), longest})
        EXPECT_EQ(requestsFor(target), 1) << target;
}

TEST_F(Repository, AFootprintsFileIsReadOnceWhileItIsInFlight) {
    const std::string url = server.serve("/beam.json", {footprintJson("beam")});
    std::vector<FootprintInfoPtr> infos;
    for (int i = 0; i < 2; ++i) {
        infos.push_back(std::make_shared<FootprintInfo>());
        infos.back()->geojson = FootprintResource{.url = url};
    }
    std::vector<Outcome<FootprintPtr>> reads;
    // Six reads over two info objects with one URL: reads in flight are joined by the URL, not by
    // the object.
    for (int i = 0; i < 6; ++i) reads.emplace_back(repository().getFootprint(infos[i % 2]));
    for (const auto& read : reads) read.wait();
    for (const auto& read : reads) EXPECT_EQ(read.value().get(), reads[0].value().get());
    EXPECT_EQ(requestsFor("/beam.json"), 1);

    // `reads` still holds the first footprint, so the new one cannot have the same address by
    // chance. It comes from disk, as the request count stays at 1.
    EXPECT_NE(footprintAt(url), reads[0].value()) << "a read that has ended is not kept";
    EXPECT_EQ(requestsFor("/beam.json"), 1);
}

TEST_F(Repository, AFootprintThatIsNotToBeHadIsNull) {
    core::writeFile(folder / "private.json", footprintJson("private"));
    for (const std::string& url : {server.url("/missing.json"), "file://" + folder / "private.json", std::string("x")})
        EXPECT_EQ(footprintAt(url), nullptr) << url;
    EXPECT_EQ(resultOf(repository().getFootprint(std::make_shared<FootprintInfo>())), nullptr);
}

TEST_F(Repository, PreloadsEveryFileInOrderAndGoesOnWhereAFailureStoppedIt) {
    serveFiles();
    server.serve("/fleet", {fleetWithFiles()});
    server.serve("/small2.png", {.status = 500});
    firstSatelliteAtLaunch();
    // The second launch must not start before this failure, or the first run could go on to fetch
    // the image once it is served properly.
    ASSERT_TRUE(runUntil([&] { return console.take("small2.png : ") > 0; }));

    serveFiles();
    firstSatelliteAtLaunch();
    ASSERT_TRUE(runUntil([&] { return isCached(storedImage(server.url("/large2.jpg"), "high")); }));

    std::vector<std::string> targets;
    for (const auto& request : server.requests()) targets.push_back(request.target);
    // The first run stops at /small2.png without asking for /large2.jpg. The second asks for the
    // fleet again, skips the four files already stored and goes on from the one that failed.
    EXPECT_THAT(targets, ElementsAre("/fleet", "/1.json", "/small1.png", "/large1.jpg", "/2.json", "/small2.png",
                                     "/fleet", "/small2.png", "/large2.jpg"));
}

TEST_F(Repository, AnImageWithABadAddressCostsOnlyItself) {
    serveFiles();
    // Once %2f is decoded, this address would climb out of the folder the images are stored in.
    server.serve("/fleet", {core::replaceAll(fleetWithFiles(), "/small1.png", "/..%2f..%2f..%2fescaped.png")});
    EXPECT_EQ(firstSatelliteAtLaunch(), "A");
    // The last file of the list still arrives. A refused address skips one image, whereas the
    // failed download in the test above ends the run.
    EXPECT_TRUE(runUntil([&] { return isCached(storedImage(server.url("/large2.jpg"), "high")); }));
    EXPECT_EQ(console.take("Image not preloaded"), 1);
}

}  // namespace
