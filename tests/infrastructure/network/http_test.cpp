/*
 * Runs both HTTP back ends against local servers and checks what reaches the server, what comes
 * back and what is written to the console. The base fixture trusts a test certificate authority
 * and registers the client in a container, and a derived fixture or the test itself then picks the
 * back end. A call goes from the client through the chosen service to the server, whose last
 * request is read back afterwards. Tests with a boolean parameter run against both back ends,
 * while the others look at what is peculiar to one. Settings and files have to be in place before
 * the download that depends on them.
 */
#include <gmock/gmock.h>

#include "engine/image/codec.h"
#include "engine/net/network.h"
#include "engine/render/texture.h"
#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/network/default_http_client.h"
#include "infrastructure/network/web_client/cookie_aware_web_client.h"
#include "infrastructure/network/web_client/web_client_http_service.h"
#include "infrastructure/network/www/www_http_service.h"
#include "infrastructure/network/www/www_requests.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/task_outcome.h"

namespace halcyra::network {
namespace {

using namespace webClient;
using kav::services::analytics::AnalyticsService;
using kav::services::analytics::Parameters;
using support::DeadPort;
using support::errorOf;
using support::HttpServer;
using support::resultOf;
using tarvo::Bindings;
using tarvo::Dependencies;
using testing::HasSubstr;
using Delivery = HttpServer::Delivery;

struct RecordedAnalytics : AnalyticsService {
    void logEvent(const std::string& name, const std::optional<Parameters>& parameters) override {
        // An event without parameters makes value() throw, so it cannot pass unnoticed.
        events.emplace_back(name, parameters.value());
    }

    std::vector<std::pair<std::string, Parameters>> events;
};

/// Both back ends, put together by the container as the application does it.
class HttpTest : public support::EngineTest {
protected:
    HttpTest() {
        // The network settings take a file, so the authority's certificate is written out before
        // its path is set.
        core::writeFile(folder / "trusted.pem", authority.pem());
        engine::Network::current().settings.trustedCertificatesFile = folder / "trusted.pem";
        context.Register(Bindings::ForType<AnalyticsService>().ImplementedByInstance(*analytics));
        context.Register(Bindings::ForConcreteType<DefaultHttpClient>());
    }

    void useEngineBackEnd(bool useCookies = false) {
        context.Register(Bindings::ForType<HttpService>()
                             .ImplementedBy<www::WWWHttpService>()
                             .DependsOn(Dependencies::ForName("useCookies").ResolveByValue(useCookies))
                             .InstanciatedBy(std::make_shared<tarvo::ComponentInstantiator>(root().addChild())));
    }

    // Three services are chained here. The plain web client is wrapped by the one that reads the
    // proxy file, which is registered under a name, and that one by the resynchronizer, which the
    // client receives as its HttpService. The name keeps the inner registration apart from the
    // outer one, as both are of the same type.
    void useWebClient() {
        context.Register(Bindings::ForConcreteType<WebClientHttpService>());
        context.Register(Bindings::ForType<HttpService>("unsynchronized")
                             .ImplementedBy<WebClientWithProxyHttpService>()
                             .DependsOn(Dependencies::ForName("configFile").ResolveByValue(std::string("proxy.cfg"))));
        context.Register(Bindings::ForType<HttpService>()
                             .ImplementedBy<EngineMainThreadResynchronizerHttpService>()
                             .DependsOn(Dependencies::ForType<HttpService>().ResolveByName("unsynchronized"))
                             .InstanciatedBy(std::make_shared<tarvo::ComponentInstantiator>(root().addChild())));
    }

    HttpClient& client() { return *context.Resolve<DefaultHttpClient>(); }
    std::string text(const std::string& url) { return resultOf(client().downloadText(url)); }

    // Downloads what is expected to fail and returns the error text. The two messages are allowed
    // beforehand, since they are written while the download runs.
    std::string failure(const std::string& url) {
        console.allow("Unable to download");
        console.allow("Error for request");
        return errorOf(client().downloadText(url));
    }

    // Waits for the download to end before asking the server, so that the last request is the one
    // passed in.
    HttpServer::Request received(const HttpRequestPtr& request) {
        resultOf(client().downloadText(*request));
        return server.lastRequest();
    }

    void expectNoSecretInConsole() {
        for (const auto& message : console.takeAll()) EXPECT_THAT(message.text, testing::Not(HasSubstr("secret")));
    }

    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    tarvo::TarvoContext context{"test"};
    support::CertificateAuthority authority;
    HttpServer server;
    // The two addresses come from the server, so they must stay declared below it.
    const std::string page = server.serve("/page", {"héllo"});
    const std::string picture = server.serve("/picture", {engine::encodePng(engine::Bitmap(3, 2, 4))});
};

// Three servers that differ in their certificates alone. One has the right issuer and name, one
// the right issuer but a foreign name, and one the right name but an issuer missing from the
// trusted file.
class TlsServers {
protected:
    explicit TlsServers(const support::CertificateAuthority& authority)
        : trusted(authority.issueFor("127.0.0.1")), wronglyNamed(authority.issueFor("elsewhere.example")) {}

    HttpServer trusted;
    HttpServer wronglyNamed;
    HttpServer untrusted{support::CertificateAuthority("Stranger").issueFor("127.0.0.1")};
};

// HttpTest has to stay the first base, because TlsServers has its certificates issued by the
// authority that HttpTest owns.
class EitherBackEnd : public HttpTest, public testing::WithParamInterface<bool>, protected TlsServers {
protected:
    EitherBackEnd() : TlsServers(authority) { GetParam() ? useEngineBackEnd() : useWebClient(); }
};

INSTANTIATE_TEST_SUITE_P(Http, EitherBackEnd, testing::Bool(),
                         [](const auto& info) { return info.param ? "Engine" : "WebClient"; });

TEST_P(EitherBackEnd, DownloadsTextAndBytesAndReportsOnTheMainThread) {
    const auto task = client().downloadText(page);
    task->success.add([] { EXPECT_TRUE(engine::Engine::isMainThread()); });
    EXPECT_EQ(resultOf(task), "héllo");

    // A megabyte of zero bytes would come out short if it were handled as a zero-terminated text,
    // and the last byte, which is not valid UTF-8, shows that the end arrived unchanged.
    std::string binary(1 << 20, '\0');
    binary.back() = '\xff';
    for (const Delivery delivery : {Delivery::Whole, Delivery::Chunked}) {
        const std::string url = server.serve("/bytes", {.body = binary, .delivery = delivery});
        EXPECT_TRUE(resultOf(client().downloadBytes(url)) == core::toBytes(binary));
    }
}

TEST_P(EitherBackEnd, SendsQueriesHeadersAndBodies) {
    auto get = received(HttpRequests::createGETRequest(page, UrlParameters{{"b", "1&c=2"}, {"a", "3"}, {"a", "4"}},
                                                       Headers{{"Accept", "text/x"}, {"Accept-Language", "en"}}));
    // Query values go out as they are, so the & inside the value of b stays bare. The two values
    // of a are joined by a comma.
    EXPECT_EQ(get.method + " " + get.target, "GET /page?b=1&c=2&a=3,4");
    EXPECT_EQ(get.headers["Accept"] + " " + get.headers["Accept-Language"], "text/x en");

    auto form = received(HttpRequests::createPOSTRequest(page, PostParameters{{"a b", "c&d"}, {"e", ""}}));
    // The engine encodes the form, turning the space into + and the & into %26, whereas the web
    // client sends names and values unchanged.
    EXPECT_EQ(form.body, GetParam() ? "a+b=c%26d&e=" : "a b=c&d&e=");
    EXPECT_EQ(form.headers["Content-Type"], "application/x-www-form-urlencoded");

    const auto raw = received(HttpRequests::createPOSTRequest(page, core::Bytes{1, 0, 2}, UrlParameters()));
    // The length is given because the literal holds a zero byte, at which it would otherwise end.
    // Five characters of "POST " and three bytes of body make 8.
    EXPECT_EQ(raw.method + " " + raw.body, std::string("POST \1\0\2", 8));
    EXPECT_FALSE(raw.headers.contains("Content-Type"));
}

TEST_P(EitherBackEnd, FailsForAnErrorStatusARefusedConnectionAndABodyCutShort) {
    EXPECT_THAT(failure(server.url("/missing")), testing::EndsWith("404 Not Found"));
    EXPECT_THAT(failure(DeadPort(DeadPort::Behaviour::Refuses).url()), HasSubstr("Failed to connect"));
    // Four of the eight announced bytes are still due when the connection ends.
    EXPECT_THAT(failure(server.serve("/cut", {.body = "12345678", .delivery = Delivery::CutShort})),
                HasSubstr("4 bytes remaining"));
}

TEST_P(EitherBackEnd, GivesUpOnAServerThatFallsSilent) {
    const DeadPort silent(DeadPort::Behaviour::StaysSilent);
    engine::NetworkSettings& settings = engine::Network::current().settings;
    // Assigning a whole settings object puts the other members back to their defaults, so the two
    // limits are tried one at a time.
    settings = {.connectSeconds = 0.2};
    // Over https the handshake stays unanswered and counts as part of connecting. The pattern
    // accepts both "timeout" and "timed out", as the wording may differ.
    EXPECT_THAT(failure(silent.url("https")), testing::ContainsRegex("time(out|d out)"));
    settings = {.stallSeconds = 0.3};
    // Over plain http the connection is made, so the limit on silence ends the wait instead. The
    // next case stalls in the middle of a body.
    EXPECT_THAT(failure(silent.url()), HasSubstr("stalled"));
    EXPECT_THAT(failure(server.serve("/half", {.body = "half", .delivery = Delivery::Stalled})), HasSubstr("stalled"));
}

TEST_P(EitherBackEnd, TalksOnlyToServersWithATrustedCertificateOfTheirOwnName) {
    EXPECT_EQ(text(trusted.serve("/", {"safe"})), "safe");
    EXPECT_THAT(failure(untrusted.serve("/", {})), HasSubstr("certificate problem"));
    EXPECT_THAT(failure(wronglyNamed.serve("/", {})), HasSubstr("matches target host name"));
}

TEST_P(EitherBackEnd, NeverShowsAKey) {
    text(page + "?key=secret");
    // The server must get the real key, since hiding it concerns just the texts meant for people.
    EXPECT_EQ(server.lastRequest().target, "/page?key=secret");
    EXPECT_THAT(failure(server.url("/missing?a=1&key=secret")), testing::Not(HasSubstr("secret")));
    expectNoSecretInConsole();
}

class EngineBackEnd : public HttpTest {
protected:
    EngineBackEnd() { useEngineBackEnd(); }
};

TEST_F(EngineBackEnd, AnErrorGoesToTheAnalyticsThenTheLogThenTheListeners) {
    const std::string shown = server.url("/missing?key=***");
    const auto task = client().downloadText(server.url("/missing?key=secret"));
    // The checks sit inside the listener, because that is the moment at which the event and the
    // log line must both exist already. Made after the wait, they would say nothing about the
    // order.
    task->failure.add([&] {
        const Parameters parameters{{"url", shown}, {"error", "404 Not Found"}};
        EXPECT_THAT(analytics->events, testing::ElementsAre(testing::Pair("http_request_error", parameters)));
        EXPECT_EQ(console.take("Unable to download " + shown + " : 404 Not Found"), 1);
    });
    EXPECT_EQ(errorOf(task), shown + " : 404 Not Found");

    const auto post = HttpRequests::createPOSTRequest(server.url("/missing"), core::Bytes{1});
    // Given a request object instead of an address, the client reports the bare status without the
    // URL. The analytics are still told, which makes the second event.
    EXPECT_EQ(errorOf(client().downloadText(*post)), "404 Not Found");
    EXPECT_EQ(analytics->events.size(), 2);
}

TEST_F(EngineBackEnd, AListenerThatThrowsIsLoggedAndHearsNoMore) {
    const auto task = client().downloadText(page);
    // The outcome is attached before the throwing listener and so hears of the success first.
    const support::Outcome outcome(task);
    task->success.add([] { throw core::Error("listener"); });
    outcome.wait();
    // A few more frames leave time for a second report to arrive, which the sum below would
    // reveal. The throw must not add a failure to the success.
    runFrames(3);
    EXPECT_EQ(console.take("Error while handling WWW response"), 1);
    EXPECT_EQ(outcome.successes() + outcome.failures(), 1);
}

TEST_F(EngineBackEnd, MakesTexturesOfImagesOnly) {
    const TexturePtr texture = resultOf(client().downloadTexture(picture));
    EXPECT_EQ(texture->width(), 3);
    EXPECT_FALSE(texture->isReadable());
    // The same picture stays readable when it is taken from the response directly, so it is
    // downloadTexture that gives up the readable copy.
    EXPECT_TRUE(resultOf(context.Resolve<HttpService>()->getGETTask(picture, {}))->asTexture()->isReadable());
    // The page holds text, so the task must end in an error, whose wording is left open.
    errorOf(client().downloadTexture(page));
}

TEST_F(EngineBackEnd, PostsAFormThroughTheEngine) {
    // The request needs the concrete service. A cast to a reference throws if another back end is
    // registered, instead of yielding null.
    auto& service = dynamic_cast<www::WWWHttpService&>(*context.Resolve<HttpService>());
    resultOf(std::make_shared<www::WWWPostParametersRequest>(service, page, NameValueCollection{{"a b", "c"}}));
    EXPECT_EQ(server.lastRequest().body, "a+b=c");
}

TEST_F(HttpTest, TheEngineBackEndSendsCookiesBackToTheirHost) {
    useEngineBackEnd(true);
    const std::string cookie = "Set-Cookie";
    // Three cookies test the parsing. Attributes after the semicolon are not sent back, "bare" has
    // no equals sign and is dropped, and the third is split at its first equals sign, so its value
    // keeps the two at the end.
    text(server.serve("/in", {.headers = {{cookie, "id=42; Path=/x"}, {cookie, "bare"}, {cookie, "t=12:30=="}}}));
    EXPECT_EQ(received(HttpRequests::createGETRequest(page)).headers["Cookie"], "id=42; t=12:30==");
    EXPECT_EQ(console.take("Cookie added : id=*** for 127.0.0.1"), 1);
    // From the last colon on, the address holds the port and path, so this reaches the same server
    // under another host name. Cookies belong to the name, hence none is sent.
    const std::string otherHost = "http://localhost" + page.substr(page.rfind(':'));
    EXPECT_EQ(received(HttpRequests::createGETRequest(otherHost)).headers["Cookie"], "");
}

class WebClientBackEnd : public HttpTest, protected TlsServers {
protected:
    WebClientBackEnd() : TlsServers(authority) { useWebClient(); }
};

TEST_F(WebClientBackEnd, MakesNoTexturesAndReadsABodyOnce) {
    EXPECT_EQ(errorOf(client().downloadTexture(picture)), "Cannot use asTexture on WebRequest");
    EXPECT_EQ(console.take("No proxy configured"), 1);

    const std::string moved = server.serve("/moved", {.status = 301, .headers = {{"Location", page}}});
    const HttpResponsePtr response = resultOf(context.Resolve<HttpService>()->getGETTask(moved, {}));
    // After the redirect the response gives the address it ended at, not the one asked for.
    EXPECT_EQ(response->url(), page);
    EXPECT_EQ(response->text(), "héllo");
    // The call to text() has used up the body, so a second read is refused rather than answered
    // with nothing.
    EXPECT_THROW(response->bytes(), core::InvalidOperationError);
}

TEST_F(WebClientBackEnd, GoesThroughTheProxyOfTheFileWithoutShowingItsPassword) {
    // Host and port of the test server, which plays the proxy. This local name hides the
    // certificate authority of the fixture.
    const std::string authority = server.url().substr(std::string("http://").size());
    // The file must be there before the first download, which builds the service that reads it.
    // The line end has to be trimmed, as the log line expected below shows the address without it.
    core::writeFile(folder / "proxy.cfg", "http://user:secret@" + authority + "\r\n");
    // A proxy is sent the full URL as the target, so that is the path to serve. Names under
    // .invalid never resolve, so an answer can come through the proxy alone.
    server.serve("http://fleet.invalid/a", {"by proxy"});
    EXPECT_EQ(text("http://fleet.invalid/a"), "by proxy");
    EXPECT_EQ(server.lastRequest().headers["Proxy-Authorization"], "Basic dXNlcjpzZWNyZXQ=");
    EXPECT_EQ(console.take("Using proxy for http requests : http://user:***@" + authority), 1);
    failure("http://fleet.invalid/missing");
    expectNoSecretInConsole();
}

TEST_F(WebClientBackEnd, RefusesAProxyFileThatHoldsNoAddress) {
    // In the last address the slash ends the host part early, at "user:my", so the rest of the
    // password falls into the path. The error must not quote it there either.
    for (const char* content : {"", "no address", "http://user:my/secret@host:port"}) {
        core::writeFile(folder / "proxy.cfg", content);
        EXPECT_THAT([] { WebClientWithProxyHttpService(std::make_shared<WebClientHttpService>(), "proxy.cfg"); },
                    testing::ThrowsMessage<core::FormatError>(testing::Not(HasSubstr("secret"))));
    }
    expectNoSecretInConsole();
}

TEST_F(WebClientBackEnd, AValidatorIsToldWhatIsWrongAndCanRefuseButNotExcuse) {
    auto& validators = engine::Network::current().serverCertificateValidation;
    validators.emplace_back([](auto& sender, auto& certificate, auto& chain, engine::PolicyErrors errors) {
        engine::console::log(sender + " " + certificate.subject + " by " + chain.back().issuer +
                             (errors.chainErrors ? " chain" : "") + (errors.nameMismatch ? " name" : "") + ".");
        // Accepting changes nothing for a certificate already found wrong, as the next two
        // downloads still fail.
        return true;
    });
    failure(untrusted.serve("/", {}));
    EXPECT_EQ(console.take("127.0.0.1 CN=127.0.0.1 by CN=Stranger chain."), 1);
    failure(wronglyNamed.serve("/", {}));
    EXPECT_EQ(console.take("127.0.0.1 CN=elsewhere.example by CN=Test authority name."), 1);

    // One refusal is enough, even with an earlier validator that accepts and a valid certificate.
    validators.emplace_back([](auto&&...) { return false; });
    EXPECT_THAT(failure(trusted.serve("/", {"safe"})), HasSubstr("rejected"));
    validators.pop_back();
    EXPECT_EQ(text(trusted.url("/")), "safe");
    // The first validator was asked in both downloads, the refused and the accepted one, and it is
    // called even when there is no error to report.
    EXPECT_EQ(console.take("127.0.0.1 CN=127.0.0.1 by CN=Test authority."), 2);
}

TEST_F(HttpTest, TheCookieAwareClientKeepsCookiesButNotConnections) {
    const CookieAwareWebClient webClient(std::make_shared<engine::CookieContainer>());
    // The first answer sets the cookie and the two visits to the page follow with the same client,
    // so the last request shows that the cookie is kept beyond a single use.
    for (const std::string& url : {server.serve("/in", {.headers = {{"Set-Cookie", "id=42"}}}), page, page}) {
        // The flag is atomic, so the callback may set it from another thread while this one waits.
        std::atomic<bool> done = false;
        webClient.download(url, [&](auto&&...) { done = true; });
        ASSERT_TRUE(runUntil([&] { return done.load(); }));
    }
    EXPECT_EQ(server.lastRequest().headers["Cookie"], "id=42");
    EXPECT_EQ(server.lastRequest().headers["Connection"], "close");
}

}  // namespace
}  // namespace halcyra::network
