#include "engine/net/web_request.h"

#include <fmt/core.h>

#include <set>

#include "allocation_counter.h"
#include "core/errors.h"
#include "core/files.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace engine {
namespace {

using support::HttpServer;
using Delivery = HttpServer::Delivery;

class WebRequestTest : public support::EngineTest {
protected:
    WebRequest finished(WebRequest request) {
        EXPECT_TRUE(runUntil([&] { return request.isDone(); }));
        return request;
    }

    /// The body, or "error: " and the error.
    std::string get(const std::string& url, Fields headers = {}) {
        const WebRequest request = finished(WebRequest(url, std::nullopt, std::move(headers)));
        return request.error() ? "error: " + *request.error() : request.bytes();
    }

    std::string redirectTo(const std::string& location) {
        return server.serve("/moved", {.status = 302, .headers = {{"Location", location}}});
    }

    HttpServer server;
    HttpServer otherServer;
};

TEST_F(WebRequestTest, SendsBlanksAndAccentsEscapedAndKeepsEscapes) {
    server.serve("/KAV Ipê", {"channels"});
    EXPECT_EQ(get(server.url("/KAV Ipê?at=a%2cb+c")), "channels");
    EXPECT_EQ(server.lastRequest().target, "/KAV%20Ip%c3%aa?at=a%2cb+c");
}

TEST_F(WebRequestTest, DecompressesAndCountsTheDecompressedBodyAgainstTheLimit) {
    const std::string body(100'000, 'x');
    const std::string url = server.serve("/big", {.body = body, .delivery = Delivery::Compressed});
    Network::current().settings.largestBody = body.size();
    const WebRequest request = finished(WebRequest(url));
    EXPECT_NE(request.rawResponseHeaders().find("Content-Encoding"), std::string::npos);
    EXPECT_EQ(request.bytes(), body);

    Network::current().settings.largestBody = body.size() - 1;
    EXPECT_EQ(get(url), "error: The body is larger than 99999 bytes");
}

TEST_F(WebRequestTest, ABodyRefusedForItsSizeNeverCostsMoreThanTheLimit) {
    // Half a block past whole ones, so that a last block reserved beyond the limit would show.
    constexpr size_t LIMIT = (4 << 20) + (1 << 19);
    Network::current().settings.largestBody = LIMIT;
    const std::string piece(64 << 10, 'x');
    const auto cost = [&](Delivery delivery) {
        const std::string url = server.serve("/endless", {.body = piece, .delivery = delivery});
        support::allocations::resetPeak();
        const size_t before = support::allocations::held();
        EXPECT_EQ(get(url), fmt::format("error: The body is larger than {} bytes", LIMIT));
        return support::allocations::peak() - before;
    };
    // One announced too large is refused at its first piece, so that it costs only what the server and the request
    // hold themselves; one that grows too large costs that, the limit, and a few pieces on their way.
    const size_t overhead = cost(Delivery::Endless);
    EXPECT_LT(overhead, LIMIT / 8);
    EXPECT_LT(cost(Delivery::EndlessChunked), LIMIT + overhead + 4 * piece.size());

    std::string large(3 * LIMIT / 4, 'y');
    for (size_t i = 0; i < large.size(); i += 1000) large[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(get(server.serve("/chunked", {.body = large, .delivery = Delivery::Chunked})), large);
    EXPECT_EQ(get(server.serve("/whole", {.body = large})), large);
}

TEST_F(WebRequestTest, ManyRequestsShareAFewConnections) {
    const std::string url = server.serve("/a", {"a"});
    std::vector<WebRequest> requests;
    for (int i = 0; i < 60; ++i) requests.emplace_back(url);
    for (const WebRequest& request : requests) EXPECT_EQ(finished(request).bytes(), "a");

    std::set<int> connections;
    for (const auto& request : server.requests()) connections.insert(request.clientPort);
    EXPECT_LE(connections.size(), 6);
}

TEST_F(WebRequestTest, ReadsFilesButNotFolders) {
    core::writeFile(folder / "50% of #1?.txt", "stored");
    EXPECT_EQ(get(fileUrl(folder / "50% of #1?.txt")), "stored");
    EXPECT_EQ(get(fileUrl(folder / "missing")), "error: Couldn't open file " + folder / "missing");
    EXPECT_EQ(get(fileUrl(folder.path())), "error: Couldn't open file " + folder.path());
}

TEST_F(WebRequestTest, ARedirectTakesTheAuthorizationToTheSameHostOnly) {
    const Fields headers{{"Authorization", "Basic c2VjcmV0"}};
    EXPECT_EQ(get(redirectTo(server.serve("/here", {"here"})), headers), "here");
    EXPECT_TRUE(server.lastRequest().headers.contains("Authorization"));
    EXPECT_EQ(get(redirectTo(otherServer.serve("/there", {"there"})), headers), "there");
    EXPECT_FALSE(otherServer.lastRequest().headers.contains("Authorization"));
}

TEST_F(WebRequestTest, RefusesWhatIsUnsafeOrMakesNoSense) {
    core::writeFile(folder / "private", "private");
    EXPECT_TRUE(get(redirectTo(fileUrl(folder / "private"))).starts_with("error: Protocol \"file\""));
    EXPECT_TRUE(get(redirectTo("/moved")).starts_with("error: Maximum (10) redirects"));
    EXPECT_TRUE(get("ftp://127.0.0.1/a").starts_with("error: Protocol \"ftp\""));
    EXPECT_EQ(get("/maps?key=secret"), "error: Not an absolute URL: /maps?key=***");
    EXPECT_EQ(get(server.url(), {{"A", "b\r\nC: d"}}), "error: A request header holds a line break");
}

TEST_F(WebRequestTest, AStalledTransferHoldsUpNeitherOthersNorTheShutdown) {
    const WebRequest stalled(server.serve("/stalled", {.body = "half", .delivery = Delivery::Stalled}));
    EXPECT_EQ(get(server.serve("/a", {"a"})), "a");
    shutDown();
    EXPECT_FALSE(stalled.isDone());
    EXPECT_THROW(stalled.bytes(), core::InvalidOperationError);
}

TEST_F(WebRequestTest, WaitingForAFreeConnectionDoesNotCountAgainstTheTimeLimits) {
    Network::current().settings.stallSeconds = 1.5;
    const std::string stalling = server.serve("/stalled", {.body = "half", .delivery = Delivery::Stalled});
    const std::vector<WebRequest> holders{WebRequest(stalling), WebRequest(stalling), WebRequest(stalling),
                                          WebRequest(stalling), WebRequest(stalling), WebRequest(stalling)};
    Network::current().settings = {.connectSeconds = 1, .stallSeconds = 1};
    EXPECT_EQ(get(server.serve("/a", {"a"})), "a");
}

}  // namespace
}  // namespace engine
