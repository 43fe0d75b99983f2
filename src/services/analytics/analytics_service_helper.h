#pragma once

#include "infrastructure/analytics/analytics_service.h"

namespace kav::utils {

/// Shortcuts for events with at most one value, which is sent under the name "param".
class AnalyticsServiceHelper {
public:
    AnalyticsServiceHelper() = delete;

    static void logEvent(services::analytics::AnalyticsService& analyticsService, const std::string& eventName,
                         const std::optional<std::string>& parameter = std::nullopt);

    /// For a switch: the event's name ends in the state it has taken.
    static void logCheckedEvent(services::analytics::AnalyticsService& analyticsService, const std::string& eventName,
                                bool checkStatus, const std::optional<std::string>& parameter = std::nullopt);
};

}  // namespace kav::utils
