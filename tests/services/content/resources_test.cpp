/*
 * Checks how channels, offices, connections, icons and footprint files are loaded, stored and
 * refreshed, and what the cache and the request creators accept. The package, the cache and the
 * server hold different texts for the same thing, so the text that comes back names its source.
 * Tests move the clock by hand to let stored data expire, and launch again to show what outlives a
 * restart. The last test follows a merged satellite list through its downloads into the next run.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/texture.h"
#include "model/common/coordinate.h"
#include "model/json/json_serializer.h"
#include "model/satellites/satellite.h"
#include "services/content/content_fixture.h"
#include "services/content/network/http_request_creators.h"
#include "services/content/resources/remote_kav_resource_accessor.h"
#include "services/content/resources/updatable_kav_resource_accessor.h"
#include "services/content/storage/memory_local_cache.h"

namespace {

using namespace kav::services::kavResourceAccessor;
using namespace support;
using halcyra::network::HttpClient;
using halcyra::preferences::UserPreferenceService;
using localCache::LocalCache;
using testing::ElementsAre;
using testing::HasSubstr;

std::string channels(const std::string& name) {
    return R"({"channels": [{"name": ")" + name + R"("}]})";
}

class Resources : public ContentTest {
protected:
    // An empty optional means that no source had channels for the satellite; that is a result and
    // not a failure.
    kav::model::OptionalText channelsOf(const std::string& satellite) {
        return resultOf(get<KAVResourceAccessor>()->loadSatelliteChannelsJson(satellite));
    }
};

TEST_F(Resources, ChannelsAreRefreshedOnlyWhenTheyHaveExpired) {
    server.serve("/channels/Sat é#1", {channels("old")});
    EXPECT_EQ(channelsOf("Sat é#1"), channels("old"));
    // The name is encoded as UTF-8 bytes. A bare # would start a fragment, and the server would
    // never see the 1.
    EXPECT_EQ(server.lastRequest().target, "/channels/Sat%20%c3%a9%231");
    EXPECT_EQ(server.lastRequest().headers["Accept"], "application/vnd.dexavia.lumora-v2-mobile+json");
    EXPECT_EQ(server.lastRequest().headers["Accept-Language"], "en");

    server.serve("/channels/Sat é#1", {channels("new")});
    // After 10 hours the stored channels still hold, even across a launch. With 4 more they are 14
    // hours old and are fetched again, so their age is kept outside the running app.
    clock->advance(10 * 3600);
    launch();
    EXPECT_EQ(channelsOf("Sat é#1"), channels("old"));
    clock->advance(4 * 3600);
    EXPECT_EQ(channelsOf("Sat é#1"), channels("new"));
}

TEST_F(Resources, AFailedRefreshLeavesTheDevicesChannelsAndIsTriedAgain) {
    // The dot belongs to the satellite's name: the file is "A 1.5.json", not "A 1.json".
    writeResource("json/channels/A 1.5.json", channels("packaged"));
    core::writeFile(cached("data/json/channels/A 1.5.json"), channels("stored"));
    // A server error, a page that is not JSON, and valid JSON without channels all count as a
    // failed refresh.
    for (const HttpServer::Answer& bad : {HttpServer::Answer{.status = 500}, {LOGIN_PAGE}, {R"({"error": 1})"}}) {
        server.serve("/channels/A 1.5", bad);
        EXPECT_EQ(channelsOf("A 1.5"), channels("stored"));
    }
    // One request per round although the clock stands still, so a failed refresh does not count as
    // done.
    EXPECT_EQ(server.requests().size(), 3u);

    // The server still gives its last bad answer, so with the stored file cut short only the
    // package is left.
    core::writeFile(cached("data/json/channels/A 1.5.json"), "{\"chan");
    EXPECT_EQ(channelsOf("A 1.5"), channels("packaged"));
    EXPECT_EQ(channelsOf("unknown"), std::nullopt);
}

TEST_F(Resources, ChannelsThatCannotBeStoredAreShownAndAskedForAgain) {
    core::writeFile(cached("data"), "A file where a folder should be");
    server.serve("/channels/A", {channels("served")});
    EXPECT_EQ(channelsOf("A"), channels("served"));
    EXPECT_EQ(channelsOf("A"), channels("served"));
    // Nothing could be stored, so nothing is known to be fresh and the second call asks the server
    // again.
    EXPECT_EQ(requestsFor("/channels/A"), 2);
    EXPECT_EQ(console.take("Channels not stored"), 2);
}

TEST_F(Resources, OfficesPreferTheCacheAndConnectionsIgnoreIt) {
    writeResource("json/offices.json", "packaged");
    // Starts with the UTF-8 byte order mark, which must be gone from the text that is returned.
    writeResource("connections.json", "\xEF\xBB\xBFpackaged");
    core::writeFile(cached("data/json/offices.json"), "stored");
    core::writeFile(cached("data/connections.json"), "stored");
    EXPECT_EQ(resultOf(get<KAVResourceAccessor>()->loadOfficeJson()), "stored");
    EXPECT_EQ(resultOf(get<KAVResourceAccessor>()->loadConnectionsJson()), "packaged");
}

TEST_F(Resources, VisibleSatellitesComeFromTheServerOrFail) {
    const auto ask = [&] { return get<KAVResourceAccessor>()->getVisibleSatellites({-2.35f, 48.86f}); };
    server.serve("/visible", {R"({"satellites": [{"name": "B"}, {"name": "A"}]})"});
    // The server's order is kept; sorting would give A before B.
    EXPECT_THAT(resultOf(ask()).ids, ElementsAre("B", "A"));
    // Longitude goes out as x and latitude as y.
    EXPECT_EQ(server.lastRequest().target, "/visible?x=-2.35&y=48.86");

    // An answer without the list is an error that names the missing field, not an empty list.
    server.serve("/visible", {"{}"});
    EXPECT_THAT(errorOf(ask()), HasSubstr("satellites"));
}

TEST_F(Resources, NoPathLeavesTheCache) {
    const auto cache = get<LocalCache>();
    core::writeFile(folder / "outside", "private");
    // The leading slash is dropped, as the load without it shows. Two dots inside a name are
    // allowed; they are refused as a path step of their own.
    cache->storeText("/a/b..c", "inside");
    EXPECT_EQ(resultOf(cache->loadTextAsset("a/b..c")), "inside");
    // "a" exists as a folder, and contains() answers for files alone.
    EXPECT_FALSE(cache->contains("a"));

    for (const std::string& path :
         {std::string("../outside"), std::string("a/../../outside"), std::string("a\0b", 3)}) {
        EXPECT_FALSE(cache->contains(path));
        // Loading reports a bad path through its task, while both ways of storing throw at the
        // call, storeDataAsync included.
        EXPECT_TRUE(Outcome(cache->loadTextAsset(path)).failed());
        EXPECT_THROW(cache->storeText(path, "x"), core::ArgumentError);
        EXPECT_THROW(cache->storeDataAsync(path, {}), core::ArgumentError);
    }

    // The link leads to the folder that holds the outside file. Clear() has to remove the link
    // itself and not follow it.
    std::filesystem::create_directory_symlink(folder.path(), cached("link"));
    cache->Clear();
    EXPECT_FALSE(isCached("a"));
    EXPECT_EQ(core::readFile(folder / "outside"), "private");
}

TEST_F(Resources, TheMemoryCacheKeepsTheFirstTextureOfAPath) {
    localCache::MemoryLocalCache cache;
    EXPECT_THAT(errorOf(cache.loadTexture("a")), HasSubstr("Texture not present in memory cache"));
    cache.storeText("a", picture(3, 3));
    EXPECT_EQ(resultOf(cache.loadTexture("a"))->width(), 3);
    // The second picture does not replace the first, so a path cannot be reused for a changed
    // picture within one cache.
    cache.storeText("a", picture(5, 5));
    EXPECT_EQ(resultOf(cache.loadTexture("a"))->width(), 3);
}

TEST_F(Resources, RequestCreatorsStackTheirHeadersOnGetsAlone) {
    const auto staging = get<kav::services::network::requestCreators::HttpRequestCreator>("StagingHttpRequestCreator");
    const std::string url = server.serve("/", {"ok"});
    resultOf(get<HttpClient>()->downloadText(*staging->createGETRequest(url, halcyra::network::Headers{{"Own", "1"}})));
    auto headers = server.lastRequest().headers;
    // Reading an absent header from this map gives an empty string, so any header left out would
    // shorten the joined text.
    EXPECT_EQ(headers["Own"] + headers["Accept-Language"] + headers["Authorization"], "1enBasic dGVzdDp0ZXN0");

    resultOf(get<HttpClient>()->downloadText(*staging->createPOSTRequest(url, core::toBytes("body"), std::nullopt)));
    EXPECT_FALSE(server.lastRequest().headers.contains("Authorization"));
    // A caller may add a header such as Own, but passing Accept throws before anything is sent.
    EXPECT_THROW(staging->createGETRequest(url, halcyra::network::Headers{{"Accept", "*"}}), core::ArgumentError);
}

TEST_F(Resources, TheDataProxyServesOnlyIconsOfItsPrefix) {
    const auto proxy = std::make_shared<config::KAVDataProxyServerConfig>(config::KAVDataProxyServerValues{
        .baseUrl = server.url(), ._channelIconUrlPrefix = "http://logos/", ._proxyChannelIconUrl = "/icon/{0}"});
    RemoteKAVResourceAccessor remote(nullptr, proxy, get<HttpClient>());
    server.serve("/icon/a.png", {picture(7, 7)});
    EXPECT_EQ(resultOf(remote.loadChannelIcon("http://logos/a.png"))->width(), 7);
    // The message shows the address that was refused but masks the value of its key.
    EXPECT_EQ(errorOf(remote.loadChannelIcon("x?key=secret")),
              "Expecting icon url starting with 'http://logos/' but was 'x?key=***'");
}

TEST_F(Resources, AMergedListsFilesAreDownloadedAndFailedOnesWaitForTheNextRun) {
    // Written before launch() so that the merger finds the asset server's address, against which
    // it checks the files of a remote list.
    writeResource("deployment.json", R"({"assetServerUrl": ")" + server.url() + R"("})");
    launch();
    // This address is never served, so the image's download fails while the GeoJSON's succeeds.
    const std::string image = server.url("/uploads/footprint_images/a.png");
    const std::string remote = R"([{"name": "new"}, {"name": "A", "orbital_position_direction": "east", "footprints": [
        {"image": {"url": ")" + image +
                               R"("}, "geojson": {"url": ")" + server.serve("/uploads/geo_jsons/7.json", {"seven"}) +
                               R"("}}]}])";

    satelliteDependency::SatelliteListMerger merger(get<WritableKAVResourceAccessor>(), get<UserPreferenceService>());
    // The image lies on another host than the asset server, so the whole merge is refused.
    EXPECT_THROW(merger.mergeSatellites("[]", R"([{"footprints": [{"image": {"url": "http://other/a"}}]}])"),
                 core::FormatError);
    // A keeps its place and takes in the remote fields, B stays, and "new" is added at the end,
    // which makes three.
    const std::string json = merger.mergeSatellites(R"([{"name": "A"}, {"name": "B"}])", remote);
    const auto merged = *kav::utils::JsonSerializer::Deserialize<std::vector<kav::model::SatellitePtr>>(json);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0]->orbital_position_direction, kav::model::Satellite::LongitudeDirection::east);
    EXPECT_EQ(merged[2]->name, "new");

    auto& accessor = dynamic_cast<UpdatableKAVResourceAccessor&>(*get<KAVResourceAccessor>());
    accessor.handleSatellitesMergeFinished(json, merger, kav::utils::DateTime::now());
    EXPECT_EQ(resultOf(accessor.loadFootprintJson(merged[0]->footprints.at(0))), "seven");
    // The list empties although the image failed: a file in error is set aside for this run, so
    // the run can end.
    ASSERT_TRUE(runUntil([&] { return merger.dependencies()->isEmpty(); }));
    EXPECT_EQ(console.take("Marking dependency data/image/a.png.jpg as in error"), 1);

    launch();
    // Read afresh from the preferences after the launch. Only the failed image is pending again;
    // the GeoJSON is done.
    const satelliteDependency::SatellitesDependencies pending(get<UserPreferenceService>());
    EXPECT_EQ(pending.Count(), 1);
    EXPECT_EQ(pending.getNextDependency().remoteUrl, image);
}

}  // namespace
