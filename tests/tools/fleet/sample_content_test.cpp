/*
 * Runs the application's services over the sample content, to show that the content is complete
 * and fits together. The fixture starts a sample server, has it write resources that point to
 * itself, and launches the application over them. The tests then walk from satellites to
 * footprints, channels and logos, search for each site by name, and look for links between places.
 * Fixed totals keep a loop over an empty list from passing unnoticed.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "async/tasks.h"
#include "bake/fleet/slug.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "engine/render/texture.h"
#include "model/json/geometry_converters.h"
#include "model/json/json_serializer.h"
#include "model/places/connections.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/channel.h"
#include "model/satellites/footprint_info.h"
#include "model/satellites/orbital_position.h"
#include "model/satellites/satellite.h"
#include "sample_server/sample_server.h"
#include "services/content/asset_accessor.h"
#include "services/content/content_fixture.h"
#include "services/content/kav_resource_accessor.h"
#include "services/path/path_filters.h"
#include "services/path/path_service.h"
#include "services/search/default_search_service.h"

namespace sample {
namespace {

using namespace kav::model;
using namespace kav::services::kavResourceAccessor;
using namespace kav::services::path;
using kav::services::search::SearchBand;
using kav::services::search::SearchCategory;
using kav::services::search::SearchFeature;
using kav::utils::JsonSerializer;
using support::resultOf;

// The tests for links go through these bands one at a time, as a request names a single band.
constexpr SearchBand everyBand[] = {SearchBand::C_BAND, SearchBand::KU_BAND, SearchBand::KA_BAND};

/// Reads each footprint once, so that hundreds of links can be looked for.
class RememberingRepository final : public KAVDataRepository {
public:
    // Loads all footprints up front and waits for each, so building one is slow and later lookups
    // are quick. The inner repository is set before the body runs, which getSatellites() relies
    // on.
    explicit RememberingRepository(std::shared_ptr<KAVDataRepository> inner) : _inner(std::move(inner)) {
        // Declaring the pointer in the loop's header keeps the list alive for as long as the loop
        // runs.
        for (const auto satellites = resultOf(getSatellites()); const auto& satellite : *satellites)
            for (const auto& info : satellite->footprints) _footprints[info] = resultOf(_inner->getFootprint(info));
    }

    halcyra::async::TaskPtr<SatellitesPtr> getSatellites() override { return _inner->getSatellites(); }
    halcyra::async::TaskPtr<OrbitalPositionsPtr> getOrbitalPositions() override {
        return _inner->getOrbitalPositions();
    }
    halcyra::async::TaskPtr<OfficesPtr> getOffices() override { return _inner->getOffices(); }
    halcyra::async::TaskPtr<TeleportsPtr> getTeleports() override { return _inner->getTeleports(); }
    // Finds the footprint by the info's pointer, not by its content, so the info must be one of
    // the objects that the constructor saw. For another one, at() throws here, before a task is
    // made.
    halcyra::async::TaskPtr<FootprintPtr> getFootprint(const FootprintInfoPtr& info) override {
        return halcyra::async::Tasks::create([footprint = _footprints.at(info)] { return footprint; });
    }

private:
    std::shared_ptr<KAVDataRepository> _inner;
    // Filled by the constructor and only read afterwards.
    std::map<FootprintInfoPtr, FootprintPtr> _footprints;
};

/// The application's own services, over the packaged resources and the sample server.
class SampleContentTest : public support::ContentTest {
protected:
    SampleContentTest() {
        // The server must already be running, since the files carry its address, and they must be
        // in place before launch().
        sampleServer.writeResources(folder / "sample");
        moreResources = {SampleServer::builtContent() + "/../resources", folder / "sample"};
        launch();
    }

    // The service and its filters share one repository, so both draw on the same remembered
    // footprints. Each call loads them all again, so a test should make one service and keep it.
    PathService makePathService() {
        const auto repository = std::make_shared<RememberingRepository>(get<KAVDataRepository>());
        return {repository, std::make_shared<DefaultPathServiceFilters>(
                                repository, std::make_shared<kav::utils::ConcreteFootprintWrapper>(),
                                std::make_shared<kav::utils::ConcreteTeleportUtilsWrapper>())};
    }

    // Without a start, the request asks for a link to the destination from anywhere.
    static Paths links(PathService& service, std::optional<Coordinate> from, Coordinate to, SearchBand band) {
        return resultOf(
            service.GetPath({from, to, band, SearchFeature::NONE}, std::make_shared<DefaultPathRequestSorter>()));
    }

    // An info may have a contour, an image or both, and each is checked only where it is present.
    // An image is expected to bring a thumbnail with it.
    void expectLoads(const FootprintInfoPtr& info) {
        SCOPED_TRACE(info->name.value_or(""));
        EXPECT_NE(info->getBand(), FootprintBand::UNKNOWN);
        if (info->geojson) {
            const auto footprint = resultOf(get<KAVDataRepository>()->getFootprint(info));
            ASSERT_TRUE(footprint);
            EXPECT_FALSE(footprint->signal_marker.empty());
            const Coordinate centre = footprint->labels.at(0).coordinates;
            // The first label must lie within the coverage that it names.
            EXPECT_TRUE(kav::utils::FootprintUtils::IsPointInside(centre.longitude, centre.latitude, *footprint));
        }
        if (info->image) {
            EXPECT_EQ(resultOf(get<AssetAccessor>()->GetTexture(*info->image))->width(), 1024);
            EXPECT_EQ(resultOf(get<AssetAccessor>()->GetTexture(*info->thumbnail))->width(), 126);
        }
    }

    // Throws when the name, the text or the list is absent, so a caller needs no checks of its own
    // and can use EXPECT_NO_THROW.
    std::vector<Channel> channelsOf(const Satellite& satellite) {
        const auto text = resultOf(get<KAVResourceAccessor>()->loadSatelliteChannelsJson(satellite.name.value()));
        return core::required(JsonSerializer::Deserialize<SatelliteChannelsInfo>(text.value()), "channels")
            .channels.value();
    }

    SampleServer sampleServer;
};

TEST_F(SampleContentTest, EveryFootprintAndMapLoadsThroughTheServer) {
    int footprints = 0;
    for (const auto satellites = resultOf(get<KAVDataRepository>()->getSatellites());
         const auto& satellite : *satellites) {
        EXPECT_NO_THROW(satellite->getLaunchDate());
        for (const auto& info : satellite->footprints) expectLoads(info);
        footprints += static_cast<int>(satellite->footprints.size());
    }
    // Counts the infos themselves, whether or not they have a contour or an image.
    EXPECT_EQ(footprints, 200);
}

TEST_F(SampleContentTest, EverySatellitesChannelsAndLogosLoadThroughTheServer) {
    // Channels may share a logo; the set has each one loaded once.
    std::set<std::string> logos;
    for (const auto satellites = resultOf(get<KAVDataRepository>()->getSatellites());
         const auto& satellite : *satellites) {
        for (const Channel& channel : channelsOf(*satellite)) logos.insert(channel.logo_url.value());
        // Comes after channelsOf(), whose request is what puts the file into the cache.
        EXPECT_TRUE(isCached("data/json/channels/" + *satellite->name + ".json")) << *satellite->name;
    }

    EXPECT_GT(logos.size(), 40);
    for (const auto& url : logos) EXPECT_TRUE(resultOf(get<KAVResourceAccessor>()->loadChannelIcon(url))) << url;
    // Longitude comes first in a coordinate: this is 36.82° east and 1.29° south.
    EXPECT_THAT(resultOf(get<KAVResourceAccessor>()->getVisibleSatellites({36.82f, -1.29f})).ids,
                testing::Contains("KAV-7"));
}

TEST_F(SampleContentTest, ThePackagedFleetReadsWithoutTheServer) {
    console.allow("127.0.0.1");
    // Stopping the server before the first read means that no answer below can come from it.
    sampleServer.stop();
    const auto repository = get<KAVDataRepository>();

    const auto satellites = resultOf(repository->getSatellites());
    EXPECT_EQ(satellites->Count(), 40);
    EXPECT_EQ(resultOf(repository->getOrbitalPositions())->Count(), 24);
    for (const auto& satellite : *satellites) EXPECT_NO_THROW(channelsOf(*satellite));

    for (const auto teleports = resultOf(repository->getTeleports()); const auto& teleport : *teleports) {
        EXPECT_NO_THROW(teleport->Status());
        EXPECT_FALSE(teleport->satellite_ids.empty());
        // Teleports name their satellites by number, so each number must lead to a satellite in
        // the same packaged fleet.
        for (const int id : teleport->satellite_ids) EXPECT_TRUE(satellites->getById(id));
    }

    const auto offices = resultOf(repository->getOffices());
    EXPECT_EQ(offices->Count(), 12);
    for (const auto& office : *offices) EXPECT_NO_THROW(office->coordinate());

    const auto fibre = resultOf(get<KAVResourceAccessor>()->loadConnectionsJson());
    // The paths hold geometry, which the serializer reads with the converters passed here.
    const auto connections = JsonSerializer::Deserialize<Connections>(fibre.value(), kav::utils::geometryConverters());
    ASSERT_TRUE(connections);
    EXPECT_EQ(connections->paths.size(), 19);
}

/// A name as the keys of the on-screen keyboard give it: each word in plain lower-case letters.
std::string typedOnScreen(const std::string& name) {
    std::vector<std::string> words;
    // Each word is converted by itself and joined again with a space, so that the gaps between
    // words stay as typed.
    for (const std::string& word : core::split(name, ' ')) words.push_back(bake::fleet::slugOf(word));
    return core::join(words, " ");
}

TEST_F(SampleContentTest, EverySiteAndSatelliteIsFoundFromTheKeysOfTheOnScreenKeyboard) {
    kav::services::search::DefaultSearchService search(get<KAVDataRepository>(), get<KAVResourceAccessor>());
    // Tries the types in turn. The last cast is to a reference, so an entity of a fourth type
    // throws std::bad_cast instead of giving a null pointer.
    const auto shownName = [](const SearchableEntityPtr& entity) {
        if (const auto* satellite = dynamic_cast<const Satellite*>(entity.get())) return satellite->title.value();
        if (const auto* office = dynamic_cast<const Office*>(entity.get())) return office->title.value();
        return dynamic_cast<const Teleport&>(*entity).name.value();
    };
    // Waits twice, once for the search and once for its results. The list is returned by value, as
    // the object that holds it ends with this statement.
    const auto find = [&](SearchCategory category, const std::string& text) {
        return resultOf(resultOf(search.searchCategory(category, text))->getResults())->results();
    };

    std::set<std::string> typedWithoutAccents;
    // An empty text is used to list the whole category; each name found that way is then typed and
    // searched for.
    for (const SearchCategory category : {SearchCategory::SATELLITE, SearchCategory::TELEPORT, SearchCategory::OFFICE})
        for (const SearchableEntityPtr& entity : find(category, "")) {
            const std::string name = shownName(entity);
            const std::string typed = typedOnScreen(name);
            if (typed != core::toLower(name)) typedWithoutAccents.insert(name);
            EXPECT_THAT(find(category, typed), testing::Contains(entity)) << name << " as " << typed;
        }
    // Makes sure that the content really has names with accents; without them the search above
    // would prove nothing about leaving accents out.
    EXPECT_THAT(typedWithoutAccents, testing::IsSupersetOf({"KAV Ipê", "Bajío", "Mälaren", "Kraków", "Panamá"}));
}

TEST_F(SampleContentTest, LinksAreFoundFromLisbonToNairobiAndOnBothSidesOfTheDateLine) {
    PathService service = makePathService();

    const Paths found = links(service, Coordinate(-9.13f, 38.72f), {36.82f, -1.29f}, SearchBand::KU_BAND);
    // The checks below rely on the order of the links, so a change in sorting or in the fleet can
    // break them.
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].Teleport()->name, "Tagus");
    EXPECT_EQ(found[0].Satellite()->name, "KAV-7");
    EXPECT_EQ(found[0].Footprint()->title, "East Africa Ku-band");

    // The islands lie at 178.4° east and 171.8° west, less than 10° apart across the date line
    // though their longitudes differ by 350.2.
    for (const Coordinate island : {Coordinate(178.4f, -18.1f), Coordinate(-171.8f, -13.8f)})
        for (const SearchBand band : everyBand)
            EXPECT_FALSE(links(service, {}, island, band).empty()) << island.ToString();
}

TEST_F(SampleContentTest, TheLargestCitiesFindALinkInMoreThanOneBandThroughATeleportNearThem) {
    PathService service = makePathService();
    // The table must list the largest cities first and hold at least 100 lines: resize() would
    // fill a shorter one with empty lines, which have no cells to read.
    auto largest = core::splitLines(core::readFile(SampleServer::builtContent() + "/places.tsv"));
    largest.resize(100);

    std::vector<std::string> poorlyServed;
    for (const auto& line : largest) {
        const auto cells = core::split(line, '\t');
        // The table has latitude in cell 3 and longitude in cell 4, while Coordinate takes
        // longitude first.
        const Coordinate city(core::parse<float>(cells[4]), core::parse<float>(cells[3]));
        // With the city as both start and destination, a link needs a teleport near it as well as
        // coverage over it.
        const auto isServed = [&](SearchBand band) { return !links(service, city, city, band).empty(); };
        // Names are collected, so that one run reports all the cities that fall short.
        if (std::ranges::count_if(everyBand, isServed) < 2) poorlyServed.push_back(cells[0]);
    }
    EXPECT_THAT(poorlyServed, testing::IsEmpty());
}

}  // namespace
}  // namespace sample
