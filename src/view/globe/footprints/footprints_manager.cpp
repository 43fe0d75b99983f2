/*
 * Puts selected footprints on the globe and takes them off again. A request gets a number and a
 * queued load; when the geometry arrives, the new view and its icons replace what that footprint
 * had. Two maps keyed by the footprint's info carry the state between these steps: one holds the
 * request that may still show, the other the view that is up. A removal clears both, so a load
 * that ends later finds no request and does nothing. The injected setup must come first, since it
 * supplies the services and starts the listening.
 */
#include "view/globe/footprints/footprints_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "async/task_executor.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "services/content/kav_data_repository.h"
#include "services/icons/earth_icon_manager.h"
#include "services/selection/selection_service.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/footprints/footprint_view.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage::footprints {

using halcyra::async::TaskPtr;
using model::Coordinate;
using model::FootprintInfoPtr;
using services::earthIconManager::EarthIconType;
using services::earthIconManager::IconDescription;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<FootprintsManager>();

constexpr float FARTHEST_ZOOM_LEVEL = 0;

// Icons are both added and removed by the ids made here, so the same footprint and info must give
// the same ids each time. With the info id 7, a second marker of value "52" becomes "7-1-52" and a
// title "East" becomes "7_East".
std::vector<IconDescription> iconsOf(const model::Footprint& footprint, const FootprintInfoPtr& info) {
    std::vector<IconDescription> icons;
    for (size_t k = 0; k < footprint.signal_marker.size(); ++k) {
        const model::KAVLabel& marker = footprint.signal_marker[k];
        icons.push_back({fmt::format("{}-{}-{}", info->id, k, marker.value.value_or("")), marker.coordinates,
                         EarthIconType::SIGNAL_MARKER, marker.value});
    }
    for (const model::KAVLabel& title : footprint.labels)
        icons.push_back({fmt::format("{}_{}", info->id, title.value.value_or("")), title.coordinates,
                         EarthIconType::FOOTPRINT_TITLE, title.value, info});
    // Filtering comes after the numbering, so a marker that is left out still uses up its index.
    std::erase_if(icons, [](const IconDescription& icon) { return !utils::isOnGlobe(icon.position); });
    return icons;
}

// The list must not be empty, or this divides zero by zero and yields NaN.
float mean(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

// The list must not be empty, as both iterators are dereferenced.
float spread(const std::vector<float>& values) {
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    return *max - *min;
}

/// Taken on the map cut at 180° or on the one cut at 0°, whichever keeps the longitudes closer together.
float meanLongitude(const std::vector<float>& longitudes) {
    // For 170 and -170 the plain spread is 340, but as 170 and 190 it is 20, so the mean is 180
    // and not 0 on the far side of the globe. For -10 and 10 the shifted pair 350 and 10 is the
    // wider one, and the plain mean 0 stands.
    std::vector<float> eastwards = longitudes;
    for (float& longitude : eastwards)
        if (longitude < 0) longitude += 360;
    return mean(spread(eastwards) < spread(longitudes) ? eastwards : longitudes);
}

std::optional<Coordinate> meanOfMainCoverage(const model::Footprint& footprint) {
    std::vector<float> longitudes;
    std::vector<float> latitudes;
    for (const model::Polygon* polygon : mainCoverageOf(footprint))
        for (const Coordinate coordinate : polygon->coordinates) {
            // A single bad coordinate gives up the whole mean; it is not skipped.
            if (!utils::isOnGlobe(coordinate)) return std::nullopt;
            longitudes.push_back(coordinate.longitude);
            latitudes.push_back(coordinate.latitude);
        }
    // Without a main coverage there is nothing to average, and the helpers above cannot take an
    // empty list.
    if (longitudes.empty()) return std::nullopt;
    return Coordinate(meanLongitude(longitudes), mean(latitudes));
}

}  // namespace

void FootprintsManager::describe(tarvo::Description<FootprintsManager>& type) {
    // The names stand in the order of setup's parameters.
    type.injectionMethod(&FootprintsManager::setup, "kavDataRepository", "earthModelConfig", "selectionService",
                         "earthIconManager", "taskExecutorService");
}

void FootprintsManager::setup(std::shared_ptr<model::KAVDataRepository> kavDataRepository,
                              std::shared_ptr<common::EarthModelConfig> earthModelConfig,
                              services::selectionService::SelectionService& selectionService,
                              std::shared_ptr<services::earthIconManager::EarthIconManager> earthIconManager,
                              std::shared_ptr<services::task::TaskExecutorService> taskExecutorService) {
    _kavDataRepository = std::move(kavDataRepository);
    _earthModelConfig = std::move(earthModelConfig);
    _earthIconManager = std::move(earthIconManager);
    _taskExecutorService = std::move(taskExecutorService);
    auto& selected = selectionService.selectedFootprints();
    _selectedFootprints = &selected;
    // Listening starts last, because both handlers need the services stored above.
    selected.selectedFootprintAdded.add(this, &FootprintsManager::selectionService_onSelectedFootprintAdded);
    selected.selectedFootprintRemoved.add(this, &FootprintsManager::selectionService_onSelectedFootprintRemoved);
}

TaskPtr<> FootprintsManager::createFootprint(const FootprintInfoPtr& footprintInfo, bool moveCamera) {
    const std::string name = core::required(footprintInfo, "The footprint").name.value_or("");
    logger.Debug("loading footprint : {0}", name);
    // The request number is taken during this call and not when the queue gets to it, so the order
    // of calls decides which request counts.
    TaskPtr<> task = createShowFootprintTask(footprintInfo, name, moveCamera);
    // The queue's turn only starts the load, so that a slow download holds up no footprint and no work after it.
    const auto startLoad = halcyra::async::Tasks::create([task] { halcyra::async::TaskExecutor::start(task, true); });
    _taskExecutorService->execute(startLoad, "Footprint " + name);
    return task;
}

void FootprintsManager::deleteFootprint(const FootprintInfoPtr& footprintInfo) {
    // This comes before the early return, so that a footprint still loading, which has no view
    // yet, is dropped too.
    _latestRequests.erase(footprintInfo);
    // Extracting takes the entry out of the map but keeps the handle at hand for the clean-up
    // below.
    const auto entry = _activeFootprints.extract(footprintInfo);
    if (!entry) return;

    FootprintView& view = *entry.mapped();
    view.hideAndDestroy();
    // The ids are worked out again from the view's footprint, so it must be the one that the icons
    // were added from.
    for (const IconDescription& icon : iconsOf(*view.footprint(), footprintInfo))
        _earthIconManager->removeIcon(icon.id, icon.type);
}

// A first title that is off the globe gives no centre at all; the main coverage is not tried
// instead.
std::optional<Coordinate> FootprintsManager::getFootprintCenter(const model::Footprint& footprint) {
    const std::optional<Coordinate> center =
        footprint.labels.empty() ? meanOfMainCoverage(footprint) : footprint.labels.front().coordinates;
    if (!center || !utils::isOnGlobe(*center)) return std::nullopt;
    // The remainder takes off the nearest number of full turns, so a longitude of 185 becomes
    // -175.
    return Coordinate(std::remainder(center->longitude, 360.f), center->latitude);
}

void FootprintsManager::selectionService_onSelectedFootprintAdded(const FootprintInfoPtr& footprint) {
    createFootprint(footprint, true);
}

void FootprintsManager::selectionService_onSelectedFootprintRemoved(const FootprintInfoPtr& footprint) {
    deleteFootprint(footprint);
}

TaskPtr<> FootprintsManager::createShowFootprintTask(const FootprintInfoPtr& footprintInfo, const std::string& name,
                                                     bool moveCamera) {
    // One counter serves all footprints. If A is asked for as 1, B as 2 and A again as 3, load 1
    // is ignored, load 2 shows B without moving the camera, and load 3 shows A and may move it.
    const int request = _latestRequests[footprintInfo] = ++_currentFootprintId;
    return halcyra::async::Tasks::continueFor(*this, _kavDataRepository->getFootprint(footprintInfo),
                                              [=, this](const model::FootprintPtr& loaded) {
                                                  showFootprint(loaded, footprintInfo, name, request, moveCamera);
                                              });
}

void FootprintsManager::showFootprint(const model::FootprintPtr& footprint, const FootprintInfoPtr& footprintInfo,
                                      const std::string& name, int footprintTaskId, bool moveCamera) {
    // This check precedes the one for missing geometry, so that an outdated load that failed
    // cannot fail a footprint that has been asked for again.
    const auto latest = _latestRequests.find(footprintInfo);
    if (latest == _latestRequests.end() || latest->second != footprintTaskId) return;
    if (!footprint) return _selectedFootprints->failSelectedFootprint(footprintInfo);

    // The old entry must go first, since emplace leaves an existing key as it is and the new view
    // would not be recorded. The call also erases the request just checked, which is why the
    // camera test below uses the counter.
    deleteFootprint(footprintInfo);
    _activeFootprints.emplace(footprintInfo, createView(footprint, *footprintInfo, name));
    for (const IconDescription& icon : iconsOf(*footprint, footprintInfo))
        _earthIconManager->addIcon(icon.id, icon.position, icon.type, icon.label, icon.userData, icon.scale);

    // Loads end in any order: one asked for earlier must not take the camera from one asked for since.
    if (!moveCamera || footprintTaskId != _currentFootprintId) return;
    // A footprint without a usable centre is still shown; only the flight is left out.
    if (const auto center = getFootprintCenter(*footprint))
        _transitionCameraController->startTransition(*center, FARTHEST_ZOOM_LEVEL);
}

FootprintView& FootprintsManager::createView(const model::FootprintPtr& footprint,
                                             const model::FootprintInfo& footprintInfo, const std::string& name) {
    auto& view = murvane::engine::utils::SceneObjectUtils::instanciateChild(_footprintViewTemplate, object());
    try {
        view.setup(footprint, footprintInfo.getBand(), *_earthModelConfig, name, *_taskExecutorService);
    } catch (...) {
        // Setup throws for unusable geometry. The new object is in no map yet, so it is destroyed
        // here before the error goes on to the caller.
        engine::destroy(view.object());
        throw;
    }
    return view;
}

}  // namespace kav::view::orbitalPage::footprints
