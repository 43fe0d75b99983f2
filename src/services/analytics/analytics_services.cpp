/*
 * Three receivers of analytics events: one forwards them to the platform's SDK, one appends them
 * to a local file and one writes them to the log. The file and log variants share one text form
 * for parameters. File errors are reported once and never reach the caller as a failure.
 */
#include "services/analytics/analytics_services.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <utility>

#include "core/text.h"
#include "engine/engine.h"
#include "engine/platform/analytics_sdk.h"
#include "infrastructure/logging/logger.h"
#include "model/settings/deployment.h"

namespace kav::services::analytics {

namespace {

auto& fileLogger = halcyra::logging::LogManager::GetLogger<LocalFileAnalyticsService>();
auto& dummyLogger = halcyra::logging::LogManager::GetLogger<DummyAnalyticsService>();

std::string formatParameters(const std::optional<Parameters>& parameters) {
    std::vector<std::string> entries;
    // Missing parameters count as an empty set and give an empty string. The pairs a, 1 and b, 2
    // give "a=1, b=2".
    for (const auto& [key, value] : parameters.value_or(Parameters()))
        entries.push_back(fmt::format("{}={}", key, value));
    return core::join(entries, ", ");
}

}  // namespace

AnalyticsSdkConfiguration AnalyticsSdkConfiguration::ofDeployment() {
    const std::string& key = Deployment::current().analytics.apiKey;
    return {.androidApiKey = key, .iosApiKey = key};
}

SdkAnalyticsService::SdkAnalyticsService(const AnalyticsSdkConfiguration& configuration) {
    engine::platform().analyticsSdk->start(
        {.apiKey = configuration.androidApiKey, .crashReporting = true, .verboseLogging = true, .messaging = false});
}

void SdkAnalyticsService::describe(tarvo::Description<SdkAnalyticsService>& type) {
    type.constructor<AnalyticsSdkConfiguration>("configuration");
}

void SdkAnalyticsService::logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) {
    engine::platform().analyticsSdk->logEvent({.name = eventName, .parameters = parameters, .timed = false});
}

LocalFileAnalyticsService::LocalFileAnalyticsService(const std::string& filePath)
    : _filePath(engine::platform().inWorkingFolder(filePath)) {
    // Every new service starts with an empty record by deleting the old file. That there was none
    // to delete is no error.
    if (unlink(_filePath.c_str()) != 0 && errno != ENOENT) warnOnce("delete");
}

void LocalFileAnalyticsService::describe(tarvo::Description<LocalFileAnalyticsService>& type) {
    type.constructor<std::string>("filePath");
}

void LocalFileAnalyticsService::logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) {
    // The file is opened for each event and closed again at the end of the call, so nothing is
    // held open in between.
    std::ofstream file(_filePath, std::ios::app);
    // A name or a value that holds a line break must not write a line that passes for another event.
    file << core::escapeLineBreaks(eventName) << " : " << core::escapeLineBreaks(formatParameters(parameters)) << '\n';
    // A failed opening shows up here too, because the stream keeps its error state until the flush
    // is tested.
    if (!file.flush()) warnOnce("write");
}

void LocalFileAnalyticsService::warnOnce(const char* action) {
    // The exchange sets the flag and yields its old value, so only the first failure is logged,
    // whether it was deleting or writing. After a failed deletion, a failed write stays silent.
    if (!std::exchange(_hasWarned, true)) fileLogger.Warn("Events are not kept : cannot {0} '{1}'", action, _filePath);
}

void DummyAnalyticsService::logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) {
    dummyLogger.Info("{0} : {1}", eventName, formatParameters(parameters));
}

}  // namespace kav::services::analytics
