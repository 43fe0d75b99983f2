/*
 * Checks the analytics services that pass events to an SDK, to a local file and to the console.
 * The fixture binds an implementation with its one dependency in a container and resolves it by
 * the interface, and the tests then read the SDK's records, the file or the console. As text, an
 * event is its name, " : " and its parameters as key=value pairs.
 */
#include "core/files.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/container/tarvo_context.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/analytics/analytics_services.h"
#include "support/engine_test.h"

namespace kav::services::analytics {
namespace {

using tarvo::Dependencies;
using utils::AnalyticsServiceHelper;

class AnalyticsTest : public support::EngineTest {
protected:
    template <class Implementation>
    AnalyticsService& resolve(const tarvo::Dependency& dependency) {
        // The caller gets a plain reference, so the container has to keep the instance alive. It
        // does so as a member of the fixture.
        _context.Register(
            tarvo::Bindings::ForType<AnalyticsService>().ImplementedBy<Implementation>().DependsOn(dependency));
        return *_context.Resolve<AnalyticsService>();
    }

private:
    tarvo::TarvoContext _context{"root"};
};

TEST_F(AnalyticsTest, TheSdkIsStartedWithTheDeploymentsKeyAndGetsTheEvents) {
    // Has to be written before ofDeployment() runs, since the key "abc" is read from it.
    writeResource("deployment.json", R"({"analytics": {"apiKey": "abc"}})");
    AnalyticsService& service = resolve<SdkAnalyticsService>(
        Dependencies::ForType<AnalyticsSdkConfiguration>().ResolveByValue(AnalyticsSdkConfiguration::ofDeployment()));
    EXPECT_EQ(analyticsSdk->options(),
              (engine::AnalyticsSdk::Options{.apiKey = "abc", .crashReporting = true, .verboseLogging = true}));

    // An empty text still counts as a parameter, while one that is left out gives an event without
    // parameters.
    AnalyticsServiceHelper::logEvent(service, "empty", "");
    AnalyticsServiceHelper::logCheckedEvent(service, "offices", true, "p");
    AnalyticsServiceHelper::logCheckedEvent(service, "offices", false);
    const std::vector<engine::AnalyticsSdk::Event> expected = {
        {"empty", Parameters{{"param", ""}}}, {"offices_checked", Parameters{{"param", "p"}}}, {"offices_unckecked"}};
    EXPECT_EQ(analyticsSdk->events(), expected);
}

TEST_F(AnalyticsTest, TheLocalFileHoldsTheEventsOfOneLaunch) {
    core::writeFile(folder / "analytics.log", "the launch before\n");
    AnalyticsService& service = resolve<LocalFileAnalyticsService>(
        Dependencies::ForName("filePath").ResolveByValue(std::string("analytics.log")));
    service.logEvent("http_request_error", Parameters{{"url", "u"}, {"error", "e"}});
    // Without parameters the separator is still written, hence "clicked : " with nothing after it.
    // The line of the launch before is gone.
    service.logEvent("clicked", std::nullopt);
    EXPECT_EQ(core::readFile(folder / "analytics.log"), "http_request_error : url=u, error=e\nclicked : \n");

    // The folder "no" doesn't exist, so neither event can be written, yet the console gets a
    // single warning for both.
    LocalFileAnalyticsService homeless("no/folder.log");
    for (const char* event : {"lost", "lost too"}) homeless.logEvent(event, std::nullopt);
    EXPECT_EQ(console.take("Events are not kept"), 1);
}

TEST_F(AnalyticsTest, ALineBreakInANameOrAValueStaysInItsEvent) {
    LocalFileAnalyticsService service("analytics.log");
    // Line breaks are written as a backslash and a letter, so one event stays one line whatever
    // its name or values hold.
    service.logEvent("clicked\rforged : ", Parameters{{"param", "KAV-7\nforged : param=x"}});
    EXPECT_EQ(core::readFile(folder / "analytics.log"), "clicked\\rforged :  : param=KAV-7\\nforged : param=x\n");
}

TEST_F(AnalyticsTest, TheDummyLogsTheEvent) {
    // The braces in the value must come out unchanged.
    DummyAnalyticsService().logEvent("clicked", Parameters{{"param", "{p}"}});
    EXPECT_EQ(console.take("clicked : param={p}"), 1);
}

}  // namespace
}  // namespace kav::services::analytics
