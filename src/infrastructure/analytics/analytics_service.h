#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kav::services::analytics {

/// Names with their values, in the order given: `Parameters{{"url", url}, {"error", error}}`.
using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Records what the user does, and which downloads fail, as named events. Main thread only.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Nothing is reported back and nothing is retried.
    virtual void logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) = 0;
};

}  // namespace kav::services::analytics
