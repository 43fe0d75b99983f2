#pragma once

#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/container/tarvo_context.h"
#include "support/engine_test.h"
#include "support/fleet/memory_content.h"

namespace support {

class RecordedAnalytics final : public kav::services::analytics::AnalyticsService {
public:
    /// Each event's name, followed by a blank and the value for each of its parameters.
    std::vector<std::string> events;

    void logEvent(const std::string& eventName,
                  const std::optional<kav::services::analytics::Parameters>& parameters) override;
};

/// A container over the SmallFleet, with the task queues and the selection, marker, icon, panel, search and path
/// services as the application has them. A test registers what else it needs. It needs a running engine.
class FleetServices {
public:
    FleetServices();

    template <class Service>
    Service& service() {
        return *context.Resolve<Service>();
    }

    SmallFleet fleet;
    MemoryContent content{fleet};
    RecordedAnalytics analytics;
    engine::Handle<MemoryGeocoder> geocoder;
    tarvo::TarvoContext context{"root"};
};

class FleetTest : public EngineTest, protected FleetServices {
protected:
    /// Runs frames until the services resolved so far have done their queued work.
    void finishQueuedTasks();
};

}  // namespace support
