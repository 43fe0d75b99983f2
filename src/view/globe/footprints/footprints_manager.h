#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "async/task.h"
#include "engine/scene/template.h"
#include "infrastructure/container/description.h"
#include "model/common/coordinate.h"
#include "model/fwd.h"
#include "services/fwd.h"

namespace kav::view::orbitalPage::camera {
class TransitionCameraController;
}
namespace kav::view::orbitalPage::common {
class EarthModelConfig;
}

namespace kav::view::orbitalPage::footprints {

class FootprintView;

struct FootprintsManagerValues {
    engine::Template<FootprintView> _footprintViewTemplate;
    engine::Handle<camera::TransitionCameraController> _transitionCameraController;
};

/// Keeps a view, titles and signal levels on the globe for each selected footprint, and flies to the one just added.
/// A selected footprint whose geometry cannot be had is failed in the selection, which takes it out. A title's user
/// data is its FootprintInfoPtr.
class FootprintsManager final : public engine::Component, private FootprintsManagerValues {
public:
    using Values = FootprintsManagerValues;
    explicit FootprintsManager(Values values = {}) : Values(std::move(values)) {}
    static void describe(tarvo::Description<FootprintsManager>& type);

    void setup(std::shared_ptr<model::KAVDataRepository> kavDataRepository,
               std::shared_ptr<common::EarthModelConfig> earthModelConfig,
               services::selectionService::SelectionService& selectionService,
               std::shared_ptr<services::earthIconManager::EarthIconManager> earthIconManager,
               std::shared_ptr<services::task::TaskExecutorService> taskExecutorService);

    /// Shows a footprint without selecting it, in place of any view or request that it has already.
    /// The load is started when its turn in the queue comes, and waits outside it: do not start the task. It succeeds
    /// once the geometry has arrived, shown or not.
    halcyra::async::TaskPtr<> createFootprint(const model::FootprintInfoPtr& footprintInfo, bool moveCamera);
    /// Also drops a load of it that is under way.
    void deleteFootprint(const model::FootprintInfoPtr& footprintInfo);

    /// Its first title, or else the mean of its main coverage. Nothing when that is no place on the globe.
    static std::optional<model::Coordinate> getFootprintCenter(const model::Footprint& footprint);

private:
    void selectionService_onSelectedFootprintAdded(const model::FootprintInfoPtr& footprint);
    void selectionService_onSelectedFootprintRemoved(const model::FootprintInfoPtr& footprint);

    halcyra::async::TaskPtr<> createShowFootprintTask(const model::FootprintInfoPtr& footprintInfo,
                                                      const std::string& name, bool moveCamera);
    void showFootprint(const model::FootprintPtr& footprint, const model::FootprintInfoPtr& footprintInfo,
                       const std::string& name, int footprintTaskId, bool moveCamera);
    FootprintView& createView(const model::FootprintPtr& footprint, const model::FootprintInfo& footprintInfo,
                              const std::string& name);

    std::shared_ptr<common::EarthModelConfig> _earthModelConfig;
    std::map<model::FootprintInfoPtr, engine::Handle<FootprintView>> _activeFootprints;
    std::shared_ptr<model::KAVDataRepository> _kavDataRepository;
    std::shared_ptr<services::earthIconManager::EarthIconManager> _earthIconManager;
    std::shared_ptr<services::task::TaskExecutorService> _taskExecutorService;
    services::selectionService::SelectedFootprints* _selectedFootprints = nullptr;  ///< The service outlives the scene.
    /// The latest request, which alone may move the camera.
    int _currentFootprintId = 0;
    /// For each footprint that is wanted, the one request that may show it.
    std::map<model::FootprintInfoPtr, int> _latestRequests;
};

}  // namespace kav::view::orbitalPage::footprints
