#pragma once

#include "async/async_cached_value.h"
#include "async/unique_task_generator.h"
#include "infrastructure/container/description.h"
#include "services/content/kav_data_repository.h"
#include "services/content/kav_resource_accessor.h"
#include "services/content/repositories/kav_repository.h"

namespace kav::model::inline satellites {

/// Requests that overlap share one load. Which load a task joins is settled when it starts, so it may be made long
/// before that.
class DefaultKAVDataRepository final : public KAVDataRepository, public core::Tracked {
public:
    using KAVResourceAccessor = services::kavResourceAccessor::KAVResourceAccessor;
    using KAVRepository = services::kavResourceAccessor::repositories::KAVRepository;

    DefaultKAVDataRepository(std::shared_ptr<KAVResourceAccessor> resourceAccessor,
                             std::shared_ptr<KAVRepository> objectRepository);
    static void describe(tarvo::Description<DefaultKAVDataRepository>& type);

    services::TaskPtr<SatellitesPtr> getSatellites() override;
    services::TaskPtr<OrbitalPositionsPtr> getOrbitalPositions() override;
    services::TaskPtr<OfficesPtr> getOffices() override;
    services::TaskPtr<TeleportsPtr> getTeleports() override;
    services::TaskPtr<FootprintPtr> getFootprint(const FootprintInfoPtr& footprintInfo) override;

    /// Reads a footprint after making the repairs that the deployment lists for it.
    static FootprintPtr parseFootprint(std::string json, const std::string& footprintName);

private:
    using KAVData = services::kavResourceAccessor::repositories::KAVData;

    services::TaskPtr<KAVData> getData();

    std::shared_ptr<KAVResourceAccessor> _resourceAccessor;
    std::shared_ptr<KAVRepository> _objectRepository;
    halcyra::async::UniqueTaskGenerator<KAVData> _dataTask;
    halcyra::async::AsyncCachedValue<OrbitalPositionsPtr> _orbitalPositions;
    halcyra::async::AsyncCachedValue<OfficesPtr> _offices;
};

}  // namespace kav::model::inline satellites
