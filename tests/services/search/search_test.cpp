/*
 * Tests searching in two steps: a category and a text give a search, which then gives results for
 * a place and a band. The first step loads the fleet or looks up places, the second filters and,
 * for a place, asks which satellites are visible, so either step can fail on its own. The fixture
 * runs both on a shared test fleet and records the content requests. Two tests at the end check
 * natural ordering and feature matching without any service.
 */
#include <gmock/gmock.h>

#include "core/text.h"
#include "services/search/natural_order.h"
#include "services/search/search_service.h"
#include "support/fleet/fleet_test.h"
#include "support/task_outcome.h"

namespace kav::services::search {
namespace {

using support::errorOf;
using support::resultOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Category = SearchCategory;

/// The first searchable text of every kind of entity is its name.
std::string namesIn(const SearchResultsTask& task) {
    const SearchResultsPtr found = resultOf(task);
    std::vector<std::string> names;
    for (const auto& entity : found->results()) names.push_back(entity->searchableTexts().at(0).value());
    return core::join(names, ", ");
}

class Searching : public support::FleetTest {
protected:
    auto searchTask(Category category, const std::string& text = "") {
        return service<SearchService>().searchCategory(category, text);
    }
    SearchPtr search(Category category, const std::string& text = "") { return resultOf(searchTask(category, text)); }
    // Hands over the requests and starts a new list, so each expectation sees only what was loaded
    // since the last call.
    std::vector<std::string> requests() { return std::exchange(content.requests, {}); }
};

TEST_F(Searching, FindsByCategoryTextAndBand) {
    // Text is matched anywhere in an entity's searchable texts, without regard to case or accents:
    // "kav-2" finds footprints by their satellite, and "l'etoile" finds Paris. The band narrows
    // satellites and footprints only; teleports and offices come back whole. Numbers sort by
    // value, which puts KAV-7 before KAV-10.
    const std::tuple<Category, const char*, SearchBand, const char*> cases[] = {
        {Category::SATELLITE, "", SearchBand::ALL, "KAV-2, KAV-3, KAV-7, KAV-10"},
        {Category::SATELLITE, "", SearchBand::KU_BAND, "KAV-2, KAV-3, KAV-10"},
        {Category::SATELLITE, "", SearchBand::C_BAND, "KAV-10"},  // KAV-2's C footprint cannot be drawn.
        {Category::SATELLITE, "kav-1", SearchBand::ALL, "KAV-10"},
        {Category::SATELLITE, "KAV", SearchBand::ALL, "KAV-2, KAV-3, KAV-7, KAV-10"},
        {Category::FOOTPRINT, "", SearchBand::ALL, "europe, europe tv, alps, wide, lost, atlantic, americas"},
        {Category::FOOTPRINT, "kav-2", SearchBand::KU_BAND, "europe, europe tv"},
        {Category::TELEPORT, "", SearchBand::KA_BAND, "Athens, Cologne, Miami, Turin"},
        {Category::TELEPORT, "i", SearchBand::ALL, "Miami, Turin"},
        {Category::OFFICE, "", SearchBand::C_BAND, "Dubai, Paris"},
        {Category::OFFICE, "étoile", SearchBand::ALL, "Paris"},
        {Category::OFFICE, "l'etoile", SearchBand::ALL, "Paris"},
    };
    for (const auto& [category, text, band, expected] : cases) {
        const SearchPtr made = search(category, text);
        EXPECT_EQ(namesIn(made->getResults(nullptr, band)), expected) << toString(category) << " '" << text << "'";
        EXPECT_EQ(made->allowBand(), category == Category::SATELLITE || category == Category::FOOTPRINT);
    }
}

TEST_F(Searching, LoadsOnlyWhatASearchNeedsAndOnlyOnce) {
    // The category is recorded as soon as the search is asked for, before its task has finished.
    searchTask(Category::LOCATION);
    EXPECT_EQ(service<SearchService>().lastSearchCategory(), Category::LOCATION);
    search(Category::OFFICE);
    EXPECT_THAT(requests(), ElementsAre("offices"));
    search(Category::OFFICE);
    EXPECT_THAT(requests(), ElementsAre("satellites", "teleports"));
    search(Category::LOCATION);
    search(Category::FOOTPRINT);
    // By now all three lists are there, so neither a place search nor a footprint search loads
    // anything.
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Searching, AFailedLoadIsTriedAgainByTheNextSearch) {
    content.failing = {"teleports"};
    EXPECT_EQ(errorOf(searchTask(Category::SATELLITE)), "No teleports");
    content.failing.clear();
    EXPECT_EQ(resultOf(search(Category::FOOTPRINT)->getResults())->count(), 7);
    // The satellites are requested again although only the teleports had failed: the two are
    // loaded anew together.
    EXPECT_THAT(requests(), ElementsAre("satellites", "teleports", "satellites", "teleports"));
}

TEST_F(Searching, AnUnknownBandFailsTheSearchesThatLookAtIt) {
    // The footprint search reads the band of each footprint even when no band is asked for. The
    // satellite search does not, and still finds all four.
    fleet.footprint("wide")->band = "Ku";
    EXPECT_EQ(errorOf(search(Category::FOOTPRINT)->getResults()), "Unknown footprint band : Ku");
    EXPECT_EQ(resultOf(search(Category::SATELLITE)->getResults())->count(), 4);
}

TEST_F(Searching, APlaceGivesItsNearestOfficeItsTeleportsAndItsSatellitesNewestFirst) {
    const SearchPtr paris = search(Category::LOCATION, "paris");
    const auto places = paris->availableLocations();
    ASSERT_EQ(places.size(), 2U);
    requests();

    // Cologne is 5.4° away, which gives the least reach, 19.5°; Athens is 24.6° away.
    EXPECT_EQ(namesIn(paris->getResults()), "Paris, Cologne, Turin, KAV-2, KAV-10, KAV-3");
    content.visibleSatellites = {{"KAV-10", "kav-2"}};
    EXPECT_EQ(namesIn(paris->getResults(places[0], SearchBand::KA_BAND)), "Paris, Cologne, Turin, KAV-2");
    // Results were asked for twice, but only one request for visible satellites was made.
    EXPECT_THAT(requests(), ElementsAre("visible"));

    EXPECT_EQ(namesIn(paris->getResults(places[1], SearchBand::ALL)), "Paris, Miami, KAV-10");
}

TEST_F(Searching, ATeleportExactlyAtTheReachOfAPlaceIsLeftOut) {
    geocoder->places["east"] = {{"East", {60, 38}}};
    // Athens is now the nearest at 20°, which makes the reach 26°. Turin at longitude 86 is
    // exactly 26° away and left out; Miami at 25.9° is in. A path search, by contrast, keeps a
    // teleport exactly at its reach.
    fleet.teleport("Athens")->longitude = 40;
    fleet.teleport("Turin")->latitude = fleet.teleport("Miami")->latitude = 38;
    fleet.teleport("Turin")->longitude = 86;
    fleet.teleport("Miami")->longitude = 85.9f;
    content.visibleSatellites = {};
    EXPECT_EQ(namesIn(search(Category::LOCATION, "east")->getResults()), "Dubai, Athens, Miami");
}

TEST_F(Searching, NoSuchPlaceIsNoFailureButASilentServerIs) {
    EXPECT_EQ(namesIn(search(Category::LOCATION, "atlantis")->getResults()), "");

    // The place is found before the visibility request fails, so the error belongs to the results,
    // and the same search can be asked again. A failing geocoder already fails the search itself.
    const SearchPtr rome = search(Category::LOCATION, "rome");
    content.failing = {"visible"};
    EXPECT_EQ(errorOf(rome->getResults()), "No visible");
    content.failing.clear();
    EXPECT_THAT(namesIn(rome->getResults()), testing::EndsWith("KAV-3"));

    geocoder->failing = true;
    EXPECT_EQ(errorOf(searchTask(Category::LOCATION, "rome")), "No geocoding");
}

TEST(NaturalOrder, ComparesNumbersByValueAndLettersAsADictionaryDoes) {
    const std::vector<std::string> titles = {"B 1", "A 10", "é", "A 02", "a 100", "A 2", "F", "A 2-10", "A 2-9"};
    // Digits are compared as whole numbers, so 2-9 precedes 2-10 and 10 precedes 100. Case is
    // ignored, and é sorts as an e, between B and F.
    EXPECT_THAT(orderByAlphaNumeric(titles, [](const std::string& title) { return title; }),
                ElementsAre("A 02", "A 2", "A 2-9", "A 2-10", "A 10", "a 100", "B 1", "é", "F"));
}

TEST(SearchFeatures, MatchTheWordsOfAFeatureText) {
    // For NONE, DATA, VIDEO and ALL.
    const std::pair<model::OptionalText, const char*> cases[] = {
        {std::nullopt, "yyyy"}, {"", "yyyy"},         {"ip", "yy--"},
        {"video", "y-y-"},      {"video,ip", "yyyy"}, {"IP Video", "y---"},
    };
    // A missing or empty text matches every feature, and NONE matches every text. ALL needs both
    // words. Words are matched with their case, so "IP Video" serves neither DATA nor VIDEO. The
    // loop relies on the features being numbered 0 to 3 in the order of the columns.
    for (const auto& [text, expected] : cases) {
        std::string matches;
        for (int feature = 0; feature < 4; ++feature)
            matches += SearchFeatureExtension::Match(static_cast<SearchFeature>(feature), text) ? 'y' : '-';
        EXPECT_EQ(matches, expected);
    }
}

}  // namespace
}  // namespace kav::services::search
