/*
 * Wraps an optional single value into the parameters of an analytics event and passes it on to the
 * given service.
 */
#include "services/analytics/analytics_service_helper.h"

namespace kav::utils {

using services::analytics::AnalyticsService;
using services::analytics::Parameters;

void AnalyticsServiceHelper::logEvent(AnalyticsService& analyticsService, const std::string& eventName,
                                      const std::optional<std::string>& parameter) {
    std::optional<Parameters> parameters;
    // Without a value the service gets no parameters at all, whereas an empty string is still sent
    // as a value.
    if (parameter) parameters = Parameters{{"param", *parameter}};
    analyticsService.logEvent(eventName, parameters);
}

void AnalyticsServiceHelper::logCheckedEvent(AnalyticsService& analyticsService, const std::string& eventName,
                                             bool checkStatus, const std::optional<std::string>& parameter) {
    // The odd spelling is the name under which these events are collected.
    logEvent(analyticsService, eventName + (checkStatus ? "_checked" : "_unckecked"), parameter);
}

}  // namespace kav::utils
