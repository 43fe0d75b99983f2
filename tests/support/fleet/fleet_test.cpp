/*
 * Sets up a container in which the services under test are real and their content and analytics
 * come from memory. Objects that already exist are registered as instances, the rest by type, and
 * service() resolves them from the same container. The constructor adds components to the current
 * engine's root, so an engine must already run; FleetTest ensures this by naming EngineTest as its
 * first base class.
 */
#include "support/fleet/fleet_test.h"

#include "infrastructure/container/bindings.h"
#include "infrastructure/tasks/default_startup_task_executor_service.h"
#include "infrastructure/tasks/distributed_task_executor_service.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/default_panels_service.h"
#include "services/path/path_filters.h"
#include "services/path/path_service.h"
#include "services/search/default_search_service.h"
#include "services/selection/default_selection_service.h"

namespace support {

using namespace kav::services;
using tarvo::Bindings;

namespace {

// Registers a type for the container to build. With one template argument the service is its own
// implementation.
template <class Service, class Implementation = Service>
void bind(tarvo::TarvoContext& context) {
    context.Register(Bindings::ForType<Service>().template ImplementedBy<Implementation>());
}

// Registers an object that the caller keeps, so it has to outlive its use through the container.
// Naming Service explicitly registers the object under a base class instead of its own type.
template <class Service>
void bindTo(tarvo::TarvoContext& context, Service& instance) {
    context.Register(Bindings::ForType<Service>().ImplementedByInstance(instance));
}

}  // namespace

void RecordedAnalytics::logEvent(const std::string& eventName, const std::optional<analytics::Parameters>& parameters) {
    std::string& event = events.emplace_back(eventName);
    // Only the values are kept, not the parameter names: an event "open" with the values "a" and
    // "b" becomes "open a b". Without parameters the name stands alone.
    for (const auto& parameter : parameters.value_or(analytics::Parameters())) event += " " + parameter.second;
}

FleetServices::FleetServices() {
    engine::SceneObject& host = engine::Engine::current().root().addChild("services");
    geocoder = host.add<MemoryGeocoder>();

    bindTo(context, context);
    // The same content object goes in under both of its interfaces, so its lists of started,
    // failing and unanswered requests cover both.
    bindTo<kav::model::KAVDataRepository>(context, content);
    bindTo<kavResourceAccessor::KAVResourceAccessor>(context, content);
    bindTo<kav::services::analytics::AnalyticsService>(context, analytics);
    bindTo<task::TaskExecutorService>(context, host.add<task::DistributedTaskExecutorService>());

    bind<task::StartupTaskExecutorService, task::DefaultStartupTaskExecutorService>(context);
    bind<selectionService::SelectionService, selectionService::DefaultSelectionService>(context);
    bind<earthIconManager::EarthIconManager>(context);
    bind<staticMarkers::StaticMarkersService>(context);
    bind<panels::PanelsService, panels::DefaultPanelsService>(context);
    bind<search::SearchService, search::DefaultSearchService>(context);
    bind<path::PathServiceFilters, path::DefaultPathServiceFilters>(context);
    bind<path::PathService>(context);
    bind<kav::utils::FootprintUtilsWrapper, kav::utils::ConcreteFootprintWrapper>(context);
    bind<kav::utils::TeleportUtilsWrapper, kav::utils::ConcreteTeleportUtilsWrapper>(context);
}

void FleetTest::finishQueuedTasks() {
    const auto& queue = service<task::TaskExecutorService>();
    // With nothing pending this returns without running a frame. A timeout ends only this
    // function; the calling test goes on unless it checks for the failure.
    ASSERT_TRUE(runUntil([&] { return queue.pendingTaskCount() == 0; }));
}

}  // namespace support
