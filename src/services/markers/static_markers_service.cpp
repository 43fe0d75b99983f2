/*
 * Loads offices, teleports and connections through start-up tasks and holds a visibility flag for
 * each. A setter passes through `changeFlag`, which logs, counts and stores a real change, and
 * then through a notify method, which raises the event only once the data is there. The load
 * callbacks end in the same notify methods, so data and flag may arrive in either order. The
 * satellite mode needs no data and is announced at once; the location marker goes straight to the
 * icon manager.
 */
#include "services/markers/static_markers_service.h"

#include "async/tasks.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "model/json/geometry_converters.h"
#include "model/json/json_serializer.h"
#include "model/places/connections.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/content/kav_data_repository.h"
#include "services/content/kav_resource_accessor.h"
#include "services/icons/earth_icon_manager.h"

namespace kav::services::staticMarkers {

using analytics::AnalyticsService;
using earthIconManager::EarthIconManager;
using earthIconManager::EarthIconType;
using halcyra::async::Tasks;
using kavResourceAccessor::KAVResourceAccessor;
using task::StartupTaskExecutorService;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<StaticMarkersService>();

// Placing and removing must use the same id, since removal finds the marker by id and type alone.
constexpr auto LOCATION_MARKER_ID = "locationResult";

}  // namespace

std::string toString(StaticMarkersService::SatelliteDisplayMode mode) {
    return mode == StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D ? "SATELLITES_2D" : "SATELLITES_3D";
}

StaticMarkersService::StaticMarkersService(const std::shared_ptr<KAVResourceAccessor>& resourceAccessor,
                                           const std::shared_ptr<model::KAVDataRepository>& dataRepository,
                                           const std::shared_ptr<StartupTaskExecutorService>& taskExecutorService,
                                           std::shared_ptr<AnalyticsService> analyticsService,
                                           std::shared_ptr<EarthIconManager> earthIconManager)
    : _analyticsService(std::move(analyticsService)), _earthIconManager(std::move(earthIconManager)) {
    // Chains the storing step after a loading task and hands the result to the start-up executor
    // under the file's name. It captures the constructor's parameters by reference, so it must not
    // outlive the constructor; the storing steps capture `this` instead, as they run on the
    // finished data.
    const auto load = [&](const char* name, auto task, auto store) {
        taskExecutorService->execute(Tasks::continueFor(*this, task, store), name);
    };
    load("offices.json", dataRepository->getOffices(), [this](const model::OfficesPtr& offices) {
        // Stored before the notification, which stays silent while the pointer is null. If the
        // offices were switched on during loading, this is where listeners first hear `true`.
        _offices = offices;
        notifyOfficesVisibility();
    });
    load("teleports.json", dataRepository->getTeleports(), [this](const model::TeleportsPtr& teleports) {
        _teleports = teleports;
        notifyTeleportsVisibility();
    });
    load("connections.json", resourceAccessor->loadConnectionsJson(), [this](const model::OptionalText& json) {
        _connections =
            utils::JsonSerializer::Deserialize<model::Connections>(json.value_or(""), utils::geometryConverters());
        notifyConnectionsVisibility();
    });
}

void StaticMarkersService::describe(tarvo::Description<StaticMarkersService>& type) {
    // The types and the names both follow the order of the constructor's parameters, so a new
    // dependency has to be put in the same place in all three.
    type.constructor<KAVResourceAccessor, model::KAVDataRepository, StartupTaskExecutorService, AnalyticsService,
                     EarthIconManager>("resourceAccessor", "dataRepository", "taskExecutorService", "analyticsService",
                                       "earthIconManager");
}

void StaticMarkersService::setOfficesVisibility(bool visible) {
    // Before the data arrives the change is still stored, logged and counted; only the event
    // waits, and the load callback raises it.
    if (changeFlag(_areOfficesVisible, visible, "Set offices visibility : {0}", "main_screen_filter_option_offices"))
        notifyOfficesVisibility();
}

void StaticMarkersService::setTeleportsVisibility(bool visible) {
    if (changeFlag(_areTeleportsVisible, visible, "Set teleports visibility : {0}",
                   "main_screen_filter_option_teleports"))
        notifyTeleportsVisibility();
}

void StaticMarkersService::setConnectionsVisibility(bool visible) {
    // The log and the analytics event speak of fibers where the code says connections.
    if (changeFlag(_areConnectionsVisible, visible, "Set fibers visibility : {0}",
                   "main_screen_filter_option_fibernetwork"))
        notifyConnectionsVisibility();
}

void StaticMarkersService::setSatelliteDisplayMode(SatelliteDisplayMode satelliteDisplayMode) {
    // Choosing the current mode again must neither count as a click nor make listeners redo their
    // work.
    if (satelliteDisplayMode == _satelliteDisplayMode) return;

    logger.Debug("Set satellite display mode : {0}", satelliteDisplayMode);
    // Only the digit differs between the two event names: the 3D mode gives
    // "main_screen_filter_option_3Dsatelliteview_clicked".
    const int dimensions = satelliteDisplayMode == SatelliteDisplayMode::SATELLITES_2D ? 2 : 3;
    _analyticsService->logEvent(core::formatText("main_screen_filter_option_{0}Dsatelliteview_clicked", dimensions),
                                std::nullopt);
    // Stored before the event, so that a listener reading `satelliteDisplayMode()` gets the mode
    // it is being told of.
    _satelliteDisplayMode = satelliteDisplayMode;
    satelliteDisplayModeChanged.raise(satelliteDisplayMode);
}

void StaticMarkersService::placeLocationMarker(model::Coordinate coordinate) {
    _earthIconManager->addIcon(LOCATION_MARKER_ID, coordinate, EarthIconType::LOCATION, std::nullopt, {}, 1);
}

void StaticMarkersService::removeLocationMarker() {
    _earthIconManager->removeIcon(LOCATION_MARKER_ID, EarthIconType::LOCATION);
}

// Takes the flag by reference, so that one method serves all three kinds of markers. The result
// tells the setter whether to notify; a repeated value leaves no log entry and no analytics event.
bool StaticMarkersService::changeFlag(bool& flag, bool visible, const char* logFormat, const char* analyticsEvent) {
    if (visible == flag) return false;

    logger.Debug(logFormat, visible);
    utils::AnalyticsServiceHelper::logCheckedEvent(*_analyticsService, analyticsEvent, visible);
    // The notify methods read the member and not the setter's argument, so it must hold the new
    // value before this returns.
    flag = visible;
    return true;
}

void StaticMarkersService::notifyOfficesVisibility() const {
    // A null pointer means that the offices are still loading, and listeners told now would find
    // nothing in `offices()`. The same holds for the two methods below.
    if (_offices) officesVisibilityChanged.raise(_areOfficesVisible);
}

void StaticMarkersService::notifyTeleportsVisibility() const {
    if (_teleports) teleportsVisibilityChanged.raise(_areTeleportsVisible);
}

void StaticMarkersService::notifyConnectionsVisibility() const {
    if (_connections) connectionsVisibilityChanged.raise(_areConnectionsVisible);
}

}  // namespace kav::services::staticMarkers
