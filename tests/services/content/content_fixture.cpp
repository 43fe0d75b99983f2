/*
 * Starts the content services for a test and takes them down again. A launch writes the server's
 * configuration, restarts the engine on the chosen platform, adds the components that run routines
 * and HTTP requests, and registers everything in a new container. The folders outlive a launch, so
 * a test can launch again and find its cache on disk. The free functions build small payloads for
 * the server to hand out.
 */
#include "services/content/content_fixture.h"

#include <algorithm>
#include <filesystem>

#include "core/text.h"
#include "engine/image/codec.h"
#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/network/default_http_client.h"
#include "infrastructure/network/www/www_http_service.h"
#include "infrastructure/tasks/engine_routine_executor.h"
#include "model/satellites/footprint_info.h"
#include "services/content/config/kav_server_config.h"
#include "services/content/content_bindings.h"
#include "services/content/storage/cache_paths.h"

namespace support {

using namespace halcyra::network;
using namespace kav::services::kavResourceAccessor;
using tarvo::Bindings;

namespace {

// Drops the events, as the HTTP service wants an analytics service but the content tests don't
// look at one.
struct NoAnalytics final : kav::services::analytics::AnalyticsService {
    void logEvent(const std::string&, const std::optional<kav::services::analytics::Parameters>&) override {}
};

// ORIGIN is replaced at each launch, whereas {0} and {1} stay in the written file as placeholders.
// Half a day makes the local data expire after 12 hours.
constexpr const char* SERVER_CONFIG = R"({
    "satelliteWithAssociations": "ORIGIN/fleet",
    "satelliteChannelsUrl": "ORIGIN/channels/{0}",
    "visibleSatellitesUrl": "ORIGIN/visible?x={0}&y={1}",
    "localDataExpirationDelayInDays": 0.5})";

}  // namespace

ContentTest::ContentTest() {
    console.allow("Unable to download");
    console.allow("Default task failed, starting fallback task : ");
    writeResource("deployment.json", R"({"hiddenOfficeName": "seat", "stagingCredential": "dGVzdDp0ZXN0"})");
    launch();
}

void ContentTest::TearDown() {
    // The container goes first because it was given components that belong to the engine's
    // objects.
    context.reset();
    EngineTest::TearDown();
}

void ContentTest::launch(engine::PlatformId platformId) {
    // Releases the former services before the engine that carries their components is restarted.
    context.reset();
    writeResource("serverConfig.json", core::replaceAll(SERVER_CONFIG, "ORIGIN", origin));
    restart([&](engine::Platform& platform) {
        platform.id = platformId;
        platform.persistentDataFolder = folder / "100% my data";
        platform.resourceFolders = {folder / "resources"};
        // These come after the test's own folder, and the later folder wins.
        platform.resourceFolders.insert(platform.resourceFolders.end(), moreResources.begin(), moreResources.end());
    });

    // Added only after the restart, so that they sit under the root of the engine now running.
    auto& host = root().add<kav::utils::EngineRoutineExecutor>();
    auto& http = root().add<www::WWWHttpService>();
    http.init(false, std::make_shared<NoAnalytics>());

    context = std::make_unique<tarvo::TarvoContext>("root");
    JSONAccessorContextRegister().Register(*context);
    context->Register(Bindings::ForType<kav::utils::RoutineExecutor>().ImplementedByInstance(host));
    // One component is registered under two types, so whoever asks for either gets the same
    // instance.
    context->Register(Bindings::ForType<www::WWWHttpService>().ImplementedByInstance(http));
    context->Register(Bindings::ForType<HttpService>().ImplementedByInstance(http));
    context->Register(Bindings::ForType<HttpClient>().ImplementedBy<DefaultHttpClient>());
    // load() reads the configuration written above, so this can't move ahead of the write or the
    // restart. On a platform without a converter, launch() throws in the registrations that
    // follow.
    registerContentSources(*context, config::KAVServerConfig::load());
    registerFootprintJpegConverter(*context);
    registerContentAccess(*context, host);
}

bool ContentTest::isCached(const std::string& path) const {
    return std::filesystem::exists(cached(path));
}

// The path is relative to the data folder; cached() turns it into a full one.
std::string ContentTest::storedGeoJson(const std::string& url) {
    return cachePaths::ofGeoJson({.url = url});
}

std::string ContentTest::storedImage(const std::string& url, const std::string& size) {
    return cachePaths::ofImage({{.url = url}, size});
}

int ContentTest::requestsFor(const std::string& target) const {
    // Compares the whole target: a request for /map.png/to_jpg doesn't count as one for /map.png.
    return static_cast<int>(std::ranges::count(server.requests(), target, &HttpServer::Request::target));
}

std::string picture(int width, int height) {
    engine::Bitmap bitmap(width, height, 3);
    // Three channels of 200 each make an even grey.
    std::ranges::fill(bitmap.pixels(), 200);
    return engine::encodePng(bitmap);
}

std::string footprintJson(const std::string& title) {
    // The title goes in unescaped, so it must not hold quotes or backslashes.
    return R"({"labels": [{"coordinates": [1, 1], "value": ")" + title + R"("}],
        "features": [{"geometry": {"type": "MultiPolygon", "coordinates": [[[[0, 0], [3, 0], [0, 3]]]]}}]})";
}

}  // namespace support
