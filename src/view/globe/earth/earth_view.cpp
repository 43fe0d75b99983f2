/*
 * Puts the globe together and keeps its tiles in step with the camera. setup() creates the tile
 * objects at once and queues the costly work as named startup steps: meshes, borders, labels and
 * the two rings. It also subscribes updateVisibility() to camera moves, which passes the camera's
 * direction and position on to the tiles. The grid of sectors, indexed by column and then row, is
 * what the borders and the release of textures reach through getSector().
 */
#include "view/globe/earth/earth_view.h"

#include "async/tasks.h"
#include "engine/engine.h"
#include "engine/storage/resources.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "services/icons/earth_icon_manager.h"
#include "view/globe/camera/camera_moved_notifier.h"
#include "view/globe/earth/atmosphere_ring.h"
#include "view/globe/earth/borders_view_controller.h"
#include "view/globe/earth/earth_sector.h"
#include "view/globe/earth/orbit_ring.h"
#include "view/globe/labels/city_label_masker.h"

namespace kav::view::orbitalPage::earth {

using murvane::engine::utils::SceneObjectUtils;

void EarthView::describe(tarvo::Description<EarthView>& type) {
    type.autoInject(&EarthView::_cityLabelsMasker, "_cityLabelsMasker");
    type.autoInject(&EarthView::_orbitRing, "_orbitRing");
    type.autoInject(&EarthView::_earthLabelsManager, "_earthLabelsManager");
    // The names stand in the order of setup()'s parameters, including the last, which setup()
    // leaves unnamed.
    type.injectionMethod(&EarthView::setup, "cameraMovedNotifier", "earthModelConfig", "taskExecutorService",
                         "earthIconManager");
}

void EarthView::setup(const std::shared_ptr<camera::CameraMovedNotifier>& cameraMovedNotifier,
                      const std::shared_ptr<common::EarthModelConfig>& earthModelConfig,
                      services::task::StartupTaskExecutorService& taskExecutorService, EarthIconManager&) {
    _level = earthModelConfig->level();
    _sectors.resize(getSectorCountInWidth());
    // The tile objects are made here rather than in a step, so the grid is complete before the
    // steps use it. Going row by row and adding one tile to each column puts tile (x, y) at
    // _sectors[x][y].
    for (int y = 0; y < getSectorCountInHeight(); ++y)
        for (auto& column : _sectors)
            column.emplace_back(SceneObjectUtils::instanciateChild(_earthSectorTemplate, object()));

    // Wraps a step as a task under its name. The steps capture by value what they need from
    // setup(), and their shared pointer keeps the notifier alive until they have run.
    const auto queue = [&](const char* name, std::function<void()> step) {
        taskExecutorService.execute(halcyra::async::Tasks::create(std::move(step)), name);
    };
    // Tiles are created inactive, so the visibility is worked out once right after they are built;
    // otherwise the globe would stay empty until the camera first moved.
    queue("EarthModel", [this, cameraMovedNotifier, quads = earthModelConfig->tesselationCount()] {
        buildSectors(quads);
        updateVisibility(*cameraMovedNotifier);
    });
    queue("Borders", [this, cameraMovedNotifier] { _bordersViewController->setup(*this, *cameraMovedNotifier); });
    queue("Cities", [this] { loadLabels(); });
    queue("AtmosphereRing", [this] { _atmosphereRing->setup(); });
    queue("OrbitRing", [this] { _orbitRing->setupLine(); });

    // A camera move may come before the tiles are built. Their centre is then still the zero
    // vector, whose product with the viewing direction is 0 and not below it, so they stay hidden.
    cameraMovedNotifier->cameraMoved.add(this, &EarthView::updateVisibility);
}

EarthSector& EarthView::getSector(int tx, int ty) const {
    // The checked access throws std::out_of_range for a tile outside the grid, and before setup()
    // has filled it.
    return *_sectors.at(tx).at(ty);
}

bool EarthView::releaseTextures(int tx, int ty) const {
    // Before setup() there are no tiles and so nothing to release, which counts as done.
    return _sectors.empty() || getSector(tx, ty).releaseTextures();
}

void EarthView::buildSectors(int tesselationCount) {
    for (int y = 0; y < getSectorCountInHeight(); ++y)
        for (int x = 0; x < getSectorCountInWidth(); ++x) getSector(x, y).setup(_level, x, y, tesselationCount);
}

void EarthView::updateVisibility(const camera::CameraMovedNotifier& camera) {
    const engine::Vector3 forward = camera.cameraWorldForward();
    const engine::Vector3 position = camera.cameraWorldPosition();
    for (const auto& column : _sectors)
        for (const auto& sector : column) sector->updateVisibility(forward, position);
}

void EarthView::loadLabels() {
    const engine::Resources& resources = engine::resources();
    _earthLabelsManager.addLabelsFromFile(resources.read(_countryLabels), EarthIconType::COUNTRY_NAME, COUNTRY_LAYERS);
    _earthLabelsManager.addLabelsFromFile(resources.read(_cityLabels), EarthIconType::CITY_NAME, CITY_LAYERS);
    // Both files are added before the labels are prepared, and the masker gets the city labels
    // after that.
    _earthLabelsManager.prepare();
    _cityLabelsMasker->setLabels(_earthLabelsManager.getLabels(EarthIconType::CITY_NAME));
}

}  // namespace kav::view::orbitalPage::earth
