/*
 * Talks to a running sample server over HTTP, as the application would. Each test gets a server of
 * its own from the fixture, whose helpers turn an answer into a status, a body or parsed JSON.
 * Faults are planted with a hook that sees the path of a request and chooses what goes wrong. The
 * tests cover the documents, the limits of what is served, geocoding, faults, and stopping and
 * starting.
 */
#include "sample_server/sample_server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <future>

#include "core/errors.h"
#include "core/files.h"
#include "engine/image/codec.h"
#include "support/temporary_folder.h"

namespace sample {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SampleServerTest : public testing::Test {
protected:
    // Opens a new client for each request, so no connection is carried over a stop or a fault.
    httplib::Result get(const std::string& path, const httplib::Params& query = {}) const {
        return httplib::Client(server.origin()).Get(path, query, httplib::Headers());
    }

    /// 0 when no whole answer came.
    int statusOf(const std::string& path) const {
        const auto result = get(path);
        return result ? result->status : 0;
    }

    // Throws for anything but a 200, so a test never compares the text of an error page by
    // mistake.
    std::string bodyOf(const std::string& path, const httplib::Params& query = {}) const {
        const auto result = get(path, query);
        if (!result || result->status != 200) throw core::IoError("No answer for " + path);
        return result->body;
    }

    json geocode(const std::string& address) const {
        return json::parse(bodyOf("/maps/api/geocode/json", {{"key", "k"}, {"address", address}})).at("results");
    }

    void failWith(Fault fault) {
        // The hook outlives this call, so it holds its own copy of the fault. Paths other than
        // this one are answered as usual.
        server.setFaultHook([fault](const std::string& path) { return path == "/api/offices" ? fault : Fault::none; });
    }

    /// Returns once a request is held up.
    std::future<int> stallARequest() {
        // Shared because the hook keeps using it after this function returns, and a std::promise
        // cannot be copied.
        const auto arrived = std::make_shared<std::promise<void>>();
        server.setFaultHook([arrived](const std::string&) {
            // A promise can be set only once, so no second request may arrive while this hook is
            // in place.
            arrived->set_value();
            return Fault::stall;
        });
        // The future of std::async waits in its destructor, so the caller must release the request
        // before letting go of it.
        auto status = std::async(std::launch::async, [this] { return statusOf("/api/offices"); });
        arrived->get_future().wait();
        return status;
    }

    SampleServer server;
};

TEST_F(SampleServerTest, DocumentsAndResourcesNameThePortItListensOn) {
    // The port is known only once the server listens, so it has to be filled into what is served
    // and written.
    const auto namesThisServer = AllOf(HasSubstr(server.origin()), Not(HasSubstr(":8642")));
    EXPECT_THAT(bodyOf("/api/satellites"), namesThisServer);
    EXPECT_THAT(bodyOf("/api/satellites/KAV Ipê/channels"), namesThisServer);

    const support::TemporaryFolder folder;
    server.writeResources(folder.path());
    for (const char* file :
         {"serverConfig.json", "geocoding.json", "json/satelliteIncludeAsso.json", "json/channels/KAV-7.json"})
        EXPECT_THAT(core::readFile(folder / file), namesThisServer) << file;
}

// The paths climb out with plain dots and with dots written as %2e, or use a double slash to make
// the rest look like an absolute path. Others name a folder, an unknown satellite, or a conversion
// of something that is not a picture.
TEST_F(SampleServerTest, ServesNothingOutsideItsContent) {
    for (const char* path :
         {"/", "/places.tsv", "/assets/maps", "/assets/../places.tsv", "/assets/../../CMakeCache.txt",
          "/assets/%2e%2e/%2e%2e/CMakeCache.txt", "/assets//etc/passwd", "/api/satellites/../offices/channels",
          "/api/satellites/channels", "/api/satellites/KAV-99/channels", "/assets/contours/kav-7-europe-ku.json/to_jpg",
          "/assets/to_jpg"})
        EXPECT_EQ(statusOf(path), 404) << path;
}

TEST_F(SampleServerTest, ConvertsAPictureToJpeg) {
    const std::string path = "/assets/maps/kav-24-african-cities-ka.png";
    // The files are told apart by their first bytes: 89 and "PNG" for PNG, FF D8 for JPEG.
    EXPECT_TRUE(bodyOf(path).starts_with("\x89PNG"));

    const std::string converted = bodyOf(path + "/to_jpg");
    EXPECT_TRUE(converted.starts_with("\xFF\xD8"));
    EXPECT_EQ(engine::decodeImage(converted).width(), 1024);
}

TEST_F(SampleServerTest, ListsTheLaunchedSatellitesAboveTheHorizon) {
    const auto visibleFrom = [&](const char* longitude, const char* latitude) {
        const json answer =
            json::parse(bodyOf("/api/visible-satellites", {{"longitude", longitude}, {"latitude", latitude}}));
        std::vector<std::string> names;
        for (const json& satellite : answer.at("satellites")) names.push_back(satellite.at("name"));
        return names;
    };
    EXPECT_THAT(visibleFrom("-9.13", "38.72"),
                AllOf(Contains("KAV-7"), Contains("KAV-18"), Not(Contains("KAV-3")), Not(Contains("KAV-11"))));
    EXPECT_THAT(visibleFrom("179", "-17"), AllOf(Contains("KAV-31"), Contains("KAV-36")));
    // Beyond about 81° of latitude, a geostationary satellite is below the horizon at any
    // longitude.
    EXPECT_THAT(visibleFrom("16", "85"), testing::IsEmpty());
    EXPECT_EQ(statusOf("/api/visible-satellites?longitude=east&latitude=1"), 400);
}

TEST_F(SampleServerTest, GeocodingIsForgiving) {
    // Covers case, spaces, missing accents, the start of a name, other names, and countries given
    // by name or code. Coordinates give the city there, then "Near" one that is further off, and
    // far from all places the position itself: -40.00,-120.50 becomes 40.00°S, 120.50°W.
    const std::pair<const char*, const char*> cases[] = {
        {"Lisbon", "Lisbon, Portugal"},
        {"  LISBON , portugal", "Lisbon, Portugal"},
        {"nair", "Nairobi, Kenya"},
        {"sao paulo", "São Paulo, Brazil"},
        {"Lodz", "Łódź, Poland"},
        {"ndjamena", "N'Djamena, Chad"},
        {"new york", "New York City, United States"},
        {"London", "London, United Kingdom"},
        {"london canada", "London, Canada"},
        {"Birmingham, USA", "Birmingham, United States"},
        {"Valencia, ES", "Valencia, Spain"},
        {"Kenya", "Kenya"},
        {"Kiev", "Kyiv, Ukraine"},
        {"Ulaanbaatar", "Ulan Bator, Mongolia"},
        {"München", "Munich, Germany"},
        {"cologne germany", "Köln, Germany"},
        {"Canton", "Guangzhou, China"},
        {"48.86,2.35", "Paris, France"},
        {"-1.9, 36.8", "Near Nairobi, Kenya"},
        {"-40.00,-120.50", "40.00°S, 120.50°W"},
    };
    // If nothing is found, [0] adds a null to the temporary array, so the case fails with its text
    // instead of stopping the test.
    for (const auto& [typed, address] : cases) EXPECT_EQ(geocode(typed)[0]["formatted_address"], address) << typed;

    // The location is the point that was typed, not the centre of Paris.
    EXPECT_EQ(geocode("48.86,2.35")[0]["geometry"]["location"], json({{"lat", 48.86}, {"lng", 2.35}}));
    EXPECT_NEAR(geocode("Lisbon")[0]["geometry"]["location"]["lng"].get<double>(), -9.13, 0.05);
    // No match is an empty list and not an error, also for a city in the wrong country, a latitude
    // over 90 and a byte that is not valid UTF-8.
    for (const char* typed : {"", " ,", "Xqzzy", "Lisbon, Kenya", "95,10", "\xFF"})
        EXPECT_TRUE(geocode(typed).empty()) << typed;
}

TEST_F(SampleServerTest, FaultsHitOnlyTheRequestsChosen) {
    // A cut-off answer counts as 0, since statusOf() got no whole one. The login page comes with
    // 200, so its status alone does not give it away.
    const std::pair<Fault, int> cases[] = {
        {Fault::refuse, 403}, {Fault::serverError, 500}, {Fault::cutOff, 0}, {Fault::loginPage, 200}};
    for (const auto& [fault, status] : cases) {
        failWith(fault);
        EXPECT_EQ(statusOf("/api/offices"), status);
        EXPECT_EQ(statusOf("/api/satellites"), 200);
    }
    // Relies on the hook left by the last case, so loginPage must stay at the end of the list.
    EXPECT_THAT(bodyOf("/api/offices"), HasSubstr("<html>"));
}

TEST_F(SampleServerTest, AStallEndsWithItsHookOrWithTheServer) {
    auto status = stallARequest();
    // Waiting for no time at all only asks whether the request is still held up.
    EXPECT_EQ(status.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    server.setFaultHook({});
    EXPECT_EQ(status.get(), 200);

    status = stallARequest();
    server.stop();
    // The status does not matter here; what counts is that get() returns once the server has
    // stopped.
    status.get();
}

TEST_F(SampleServerTest, StopsAndStartsAgainOnItsPortWhichNoOtherCanShare) {
    const int port = server.port();
    // The attempt must fail without disturbing the first server, which the next line asks again.
    EXPECT_THROW(SampleServer{port}, core::IoError);
    EXPECT_EQ(statusOf("/api/offices"), 200);

    server.stop();
    EXPECT_EQ(statusOf("/api/offices"), 0);

    server.start();
    // Keeping the port matters because documents written earlier contain it.
    EXPECT_EQ(server.port(), port);
    EXPECT_EQ(statusOf("/api/offices"), 200);
}

}  // namespace
}  // namespace sample
