/*
 * Runs path searches on a small test fleet and compares the ways found, each made of a teleport, a
 * satellite and a footprint. Most tests change the fleet or make some content fail, start a search
 * through the fixture, and then read its result or its error. The tests cover which teleports are
 * within reach, how ways are ordered, what gets loaded, how a search fails and what it logs.
 */
#include <gmock/gmock.h>

#include "core/format.h"
#include "core/text.h"
#include "services/path/path_service.h"
#include "support/fleet/fleet_test.h"
#include "support/task_outcome.h"

namespace kav::services::path {
namespace {

using model::Coordinate;
using search::SearchBand;
using search::SearchFeature;
using support::errorOf;
using support::resultOf;
using testing::ElementsAre;

constexpr Coordinate GENEVA(6, 46);
constexpr Coordinate ROME(12, 42);
constexpr Coordinate CUBA(-79, 22);
constexpr Coordinate TOKYO(140, 36);

class LinkPaths : public support::FleetTest {
protected:
    // The coverage "lost" cannot be had, which fails every search that needs it: only one test asks for that.
    LinkPaths() { std::erase(fleet.teleport("Turin")->footprint_ids, 32); }

    PathsTask request(const PathRequestParameters& parameters = {GENEVA, SearchBand::KU_BAND, SearchFeature::NONE}) {
        // The service is shared by all requests of a test, so a fleet it has loaded serves the
        // later ones too. The sorter is new each time.
        return service<PathService>().GetPath(parameters, std::make_shared<DefaultPathRequestSorter>());
    }

    std::string waysFor(const PathRequestParameters& parameters) {
        std::vector<std::string> ways;
        // Every way must carry the end points of its own request, whatever route was found.
        for (const model::Path& way : resultOf(request(parameters))) {
            EXPECT_EQ(way.SourceCoordinate(), parameters.SourceCoordinate());
            EXPECT_EQ(way.DestinationCoordinate(), parameters.EndCoordinate());
            ways.push_back(
                core::formatText("{0}/{1}/{2}", way.Teleport()->name, way.Satellite(), way.Footprint()->name));
        }
        return core::join(ways, " ");
    }
};

TEST_F(LinkPaths, AreThoseWorkedOutByHand) {
    // Distances to teleports are taken from the first of two coordinates. With one coordinate they
    // set no limit, so Miami serves Geneva in the first case but not in the second. From Tokyo the
    // reach is 1.3 times 116°, about 150.8°, which lets in Miami at 140°. Finding no way is an
    // empty result and not a failure, and that is also what the band ALL gives here.
    const std::pair<PathRequestParameters, const char*> cases[] = {
        {{GENEVA, SearchBand::KU_BAND, SearchFeature::NONE},
         "Athens/KAV-2/europe Miami/KAV-3/wide Turin/KAV-2/europe Turin/KAV-3/wide"},
        // Turin is 5° from Rome and Athens 12.6°, but Athens is owned. Miami is out of reach.
        {{ROME, GENEVA, SearchBand::KU_BAND, SearchFeature::NONE},
         "Athens/KAV-2/europe Turin/KAV-2/europe Turin/KAV-3/wide"},
        {{CUBA, GENEVA, SearchBand::KU_BAND, SearchFeature::NONE}, "Miami/KAV-3/wide"},
        // Athens is 116° from Tokyo and Miami 140°, across the date line: all are within 1.3 times the nearest.
        {{TOKYO, {-15, 30}, SearchBand::KU_BAND, SearchFeature::NONE}, "Miami/KAV-3/wide Turin/KAV-3/wide"},
        {{GENEVA, SearchBand::KU_BAND, SearchFeature::VIDEO}, "Athens/KAV-2/europe Miami/KAV-3/wide"},
        {{GENEVA, SearchBand::KA_BAND, SearchFeature::DATA}, "Turin/KAV-2/alps"},
        {{ROME, SearchBand::KA_BAND, SearchFeature::NONE}, ""},
        {{CUBA, SearchBand::C_BAND, SearchFeature::NONE}, "Miami/KAV-10/atlantic"},
        {{CUBA, SearchBand::C_BAND, SearchFeature::VIDEO}, ""},
        {{GENEVA, SearchBand::ALL, SearchFeature::NONE}, ""},
    };
    for (const auto& [parameters, expected] : cases) EXPECT_EQ(waysFor(parameters), expected);
}

TEST_F(LinkPaths, TheNearerTeleportComesFirstAndOneExactlyAtTheReachStillCounts) {
    // Owned teleports come first, so Turin is made owned as well to let distance alone decide the
    // order. Cologne is moved far off and KAV-3 loses its bands, which leaves only ways through
    // KAV-2.
    fleet.teleport("Turin")->status = "owned";
    fleet.teleport("Turin")->latitude = 38;
    fleet.teleport("Turin")->longitude = -2;
    fleet.teleport("Cologne")->longitude = 100;
    fleet.satellite("KAV-3")->bands.clear();

    // Athens lies at longitude 24, 6.5° away, and Turin at -2, exactly 19.5° away, which is the
    // least reach and still counts. Starting 0.1° further east puts Turin at 19.6° and drops it.
    EXPECT_EQ(waysFor({Coordinate(17.5f, 38), GENEVA, SearchBand::KU_BAND, SearchFeature::NONE}),
              "Athens/KAV-2/europe Turin/KAV-2/europe");
    EXPECT_EQ(waysFor({Coordinate(17.6f, 38), GENEVA, SearchBand::KU_BAND, SearchFeature::NONE}),
              "Athens/KAV-2/europe");
}

TEST_F(LinkPaths, LoadTheFleetOnceAndOnlyTheGeometriesThatMayServe) {
    content.failing = {"satellites"};
    // A failed load must not be remembered, or the searches below would never get their
    // satellites.
    EXPECT_EQ(errorOf(request()), "No satellites");
    content.failing.clear();
    content.requests.clear();

    for (int i = 0; i < 2; ++i) waysFor({GENEVA, SearchBand::KA_BAND, SearchFeature::NONE});
    // Teleports and satellites are requested for the first search only. The geometry is fetched
    // again by each search, and no footprint but alps is asked for in this band.
    EXPECT_THAT(content.requests, ElementsAre("teleports", "satellites", "footprint alps", "footprint alps"));
}

TEST_F(LinkPaths, FailOnceForBrokenGeometriesAndForAnUnknownStatus) {
    content.failing = {"footprint europe", "footprint wide"};
    const support::Outcome outcome(request());
    EXPECT_EQ(outcome.error(), "No footprint europe");
    // Two geometries fail within one search, yet the task may settle only once, with the first
    // error.
    EXPECT_EQ(outcome.failures() + outcome.successes(), 1);

    content.failing.clear();
    fleet.teleport("Miami")->status = "leased";
    EXPECT_EQ(errorOf(request()), "Unknown teleport status : leased");
}

TEST_F(LinkPaths, FailForACoverageThatCannotBeHadButOnlyWhereItIsNeeded) {
    // Puts back the coverage that the fixture took out. The Ku search needs it and fails as a
    // whole, while the Ka search never looks at it and succeeds.
    fleet.teleport("Turin")->footprint_ids.push_back(32);
    EXPECT_EQ(errorOf(request()), "The coverage lost could not be loaded");
    EXPECT_EQ(waysFor({GENEVA, SearchBand::KA_BAND, SearchFeature::NONE}), "Turin/KAV-2/alps");
}

TEST_F(LinkPaths, AreTracedInTheLog) {
    const auto trace = [&](const PathsTask& task) {
        // The search has to be finished before the console is emptied, or its last lines would be
        // missing. Emptying it also keeps these lines out of the next trace.
        resultOf(task);
        std::vector<std::string> lines;
        for (const auto& message : console.takeAll())
            lines.push_back(core::replaceAll(message.text, "[PathService] ", ""));
        return lines;
    };
    EXPECT_THAT(trace(request({CUBA, CUBA, SearchBand::C_BAND, SearchFeature::NONE})),
                ElementsAre("Start", "Teleports (1) : + Miami ", "Teleport : Miami",
                            "Satellites (2) from Miami : + KAV-10 + KAV-3", "Satellite : KAV-10",
                            "FootprintInfos (1) from KAV-10 from Miami :  + atlantic", "End"));

    // Without teleports the search ends at once, with an empty result instead of an error.
    fleet.teleports->teleports().clear();
    EXPECT_THAT(trace(request()), ElementsAre("Start", "End"));
}

}  // namespace
}  // namespace kav::services::path
