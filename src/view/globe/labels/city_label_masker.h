#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "infrastructure/container/description.h"
#include "model/fwd.h"
#include "services/fwd.h"
#include "view/globe/labels/earth_label.h"

namespace kav::view::orbitalPage::earth {

struct CityLabelMaskerValues {
    float _maskingRadius = 1;  ///< Degrees on a flat map.
};

/// Marks the names of the cities next to an office or a teleport as masked while those sites are shown.
class CityLabelMasker final : public engine::Component, private CityLabelMaskerValues {
public:
    using Values = CityLabelMaskerValues;
    explicit CityLabelMasker(Values values = {}) : Values(values) {}
    static void describe(tarvo::Description<CityLabelMasker>& type);

    void setup(std::shared_ptr<services::staticMarkers::StaticMarkersService> staticMarkersService,
               std::shared_ptr<model::KAVDataRepository> dataRepository,
               std::shared_ptr<services::task::TaskExecutorService> taskExecutorService);

    /// Queues the task that gets the sites and finds the labels next to them.
    void setLabels(EarthLabels labels);
    void setOffices(model::OfficesPtr offices) { _offices = std::move(offices); }
    void setTeleports(model::TeleportsPtr teleports) { _teleports = std::move(teleports); }

private:
    void startMasking(const EarthLabels& labels);
    void maskByOffices(bool masked);
    void maskByTeleports(bool masked);

    std::shared_ptr<services::staticMarkers::StaticMarkersService> _staticMarkersService;
    std::shared_ptr<model::KAVDataRepository> _dataRepository;
    std::shared_ptr<services::task::TaskExecutorService> _taskExecutorService;
    model::OfficesPtr _offices;
    model::TeleportsPtr _teleports;
    EarthLabels _officeMaskedLabels;
    EarthLabels _teleportMaskedLabels;
};

}  // namespace kav::view::orbitalPage::earth
