/*
 * Finds which city labels lie close to an office or a teleport and switches their mask flags with
 * the visibility of those sites. One chained task loads the offices, then the teleports, then
 * matches both against the labels. From then on the visibility events drive the flags through two
 * stored lists. The lists hold shared pointers, so a flag set here is seen by every other holder
 * of the label.
 */
#include "view/globe/labels/city_label_masker.h"

#include "async/tasks.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "services/content/kav_data_repository.h"
#include "services/markers/static_markers_service.h"

namespace kav::view::orbitalPage::earth {

using halcyra::async::Tasks;

namespace {

// A label near two sites is listed twice, which does no harm because masking only assigns a flag.
template <class Sites>
EarthLabels labelsNear(const Sites& sites, const EarthLabels& labels, float radius) {
    EarthLabels found;
    for (const auto& site : sites) {
        const model::Coordinate place = site->coordinate();
        // Labels keep longitudes from 0 up to 360, so those above 180 are brought to the negative
        // side first: 350 becomes -10. Squares are compared to save a root, and a label exactly at
        // the radius is not included.
        for (const EarthLabelPtr& label : labels)
            if (place.degreeDistanceSq({label->lon > 180 ? label->lon - 360 : label->lon, label->lat}) <
                radius * radius)
                found.push_back(label);
    }
    return found;
}

}  // namespace

void CityLabelMasker::describe(tarvo::Description<CityLabelMasker>& type) {
    type.injectionMethod(&CityLabelMasker::setup, "staticMarkersService", "dataRepository", "taskExecutorService");
}

void CityLabelMasker::setup(std::shared_ptr<services::staticMarkers::StaticMarkersService> staticMarkersService,
                            std::shared_ptr<model::KAVDataRepository> dataRepository,
                            std::shared_ptr<services::task::TaskExecutorService> taskExecutorService) {
    _staticMarkersService = std::move(staticMarkersService);
    _dataRepository = std::move(dataRepository);
    _taskExecutorService = std::move(taskExecutorService);
}

void CityLabelMasker::setLabels(EarthLabels labels) {
    const auto offices = Tasks::continueFor(*this, _dataRepository->getOffices(),
                                            [this](const model::OfficesPtr& loaded) { setOffices(loaded); });
    // Teleports are requested only after the offices have been stored. The lambda holds the
    // repository itself, so it does not need this object.
    const auto teleports =
        Tasks::continueWithTask(offices, [repository = _dataRepository] { return repository->getTeleports(); });
    // The labels move into the closure, which keeps them alive until the task runs.
    const auto masking =
        Tasks::continueFor(*this, teleports, [this, labels = std::move(labels)](const model::TeleportsPtr& loaded) {
            setTeleports(loaded);
            startMasking(labels);
        });
    _taskExecutorService->execute(masking, "cityLabelMasker");
}

void CityLabelMasker::startMasking(const EarthLabels& labels) {
    // Both lists are filled before the subscriptions below, as the handlers do nothing but walk
    // them.
    _officeMaskedLabels = labelsNear(core::required(_offices, "The list of offices"), labels, _maskingRadius);
    _teleportMaskedLabels = labelsNear(core::required(_teleports, "The list of teleports"), labels, _maskingRadius);
    _staticMarkersService->officesVisibilityChanged.add(this, &CityLabelMasker::maskByOffices);
    _staticMarkersService->teleportsVisibilityChanged.add(this, &CityLabelMasker::maskByTeleports);

    // The sites may have been switched on while the task waited.
    maskByOffices(_staticMarkersService->areOfficesVisible());
    maskByTeleports(_staticMarkersService->areTeleportsVisible());
}

void CityLabelMasker::maskByOffices(bool masked) {
    // Touches the office flag only, so a label that is also near a visible teleport stays hidden
    // when the offices are switched off.
    for (const EarthLabelPtr& label : _officeMaskedLabels) label->setMaskedByOffice(masked);
}

void CityLabelMasker::maskByTeleports(bool masked) {
    for (const EarthLabelPtr& label : _teleportMaskedLabels) label->setMaskedByTeleport(masked);
}

}  // namespace kav::view::orbitalPage::earth
