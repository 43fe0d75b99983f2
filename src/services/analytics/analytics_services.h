#pragma once

#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/container/description.h"

namespace kav::services::analytics {

struct AnalyticsSdkConfiguration {
    /// Both keys are the one that the deployment names.
    static AnalyticsSdkConfiguration ofDeployment();

    std::string androidApiKey;
    std::string iosApiKey;
};

/// Hands the events to the platform's analytics SDK, which it starts.
class SdkAnalyticsService final : public AnalyticsService {
public:
    explicit SdkAnalyticsService(const AnalyticsSdkConfiguration& configuration);
    static void describe(tarvo::Description<SdkAnalyticsService>& type);

    void logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) override;
};

/// Appends a line "name : key=value, key=value" to a file for each event. When it cannot, it warns once: a tap
/// or a failed request must not end at its report.
class LocalFileAnalyticsService final : public AnalyticsService {
public:
    /// Deletes the file, so that it holds one launch. A relative path starts at the working folder.
    explicit LocalFileAnalyticsService(const std::string& filePath);
    static void describe(tarvo::Description<LocalFileAnalyticsService>& type);

    void logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) override;

private:
    void warnOnce(const char* action);

    std::string _filePath;
    bool _hasWarned = false;
};

/// Only logs the events.
class DummyAnalyticsService final : public AnalyticsService {
public:
    void logEvent(const std::string& eventName, const std::optional<Parameters>& parameters) override;
};

}  // namespace kav::services::analytics
