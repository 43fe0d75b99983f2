#pragma once

#include <map>

#include "async/unique_task_generator.h"
#include "infrastructure/tasks/routine_executor.h"
#include "services/content/document/assemblers.h"
#include "services/content/images/asset_accessors.h"
#include "services/content/json/json_accessor.h"
#include "services/content/repositories/kav_repository.h"

/// The chain of repositories, from the innermost outwards.
namespace kav::services::kavResourceAccessor::repositories {

/// Turns documents into the model away from the main thread. It keeps the satellites that are on the arc
/// and not deleted, from west to east.
class DefaultKAVRepository final : public KAVRepository {
public:
    DefaultKAVRepository(JSONAccessorPtr accessor, std::shared_ptr<assemblers::SatelliteAssembler> satelliteAssembler,
                         std::shared_ptr<assemblers::TeleportAssembler> teleportAssembler,
                         std::shared_ptr<utils::RoutineExecutor> routineExecutor);
    static void describe(tarvo::Description<DefaultKAVRepository>& type);

    TaskPtr<KAVData> GetSatellites() override;
    TaskPtr<model::FootprintPtr> GetFootprint(const model::FootprintInfoPtr& footprintInfo) override;

private:
    JSONAccessorPtr _jsonAccessor;
    std::shared_ptr<assemblers::SatelliteAssembler> _satelliteAssembler;
    std::shared_ptr<assemblers::TeleportAssembler> _teleportAssembler;
    std::shared_ptr<utils::RoutineExecutor> _routineExecutor;
};

/// Once the fleet is loaded, brings every footprint's files into the cache, one at a time and until one fails.
/// It reads a footprint from there unless the stored copy is missing or damaged. Whoever asks for a footprint's file
/// while it is being read, the preloading too, shares that read. A stored copy is read away from the main thread.
class DependenciesManagementKAVRepository final : public KAVRepository, public core::Tracked {
public:
    DependenciesManagementKAVRepository(std::shared_ptr<KAVRepository> repository,
                                        std::shared_ptr<DiskAssetAccessor> assetAccessor, JSONAccessorPtr jsonAccessor,
                                        std::shared_ptr<utils::RoutineExecutor> routineExecutor);
    static void describe(tarvo::Description<DependenciesManagementKAVRepository>& type);

    TaskPtr<KAVData> GetSatellites() override;
    TaskPtr<model::FootprintPtr> GetFootprint(const model::FootprintInfoPtr& footprintInfo) override;

private:
    TaskPtr<model::FootprintPtr> readFootprint(const model::FootprintInfoPtr& footprintInfo);
    void startPreloading(const std::vector<model::SatellitePtr>& satellites);
    TaskPtr<> preloadFiles(const model::Satellite& satellite);
    TaskPtr<> preloadImage(const model::FootprintImage& image);

    std::shared_ptr<KAVRepository> _repository;
    std::shared_ptr<DiskAssetAccessor> _assetAccessor;
    JSONAccessorPtr _jsonAccessor;
    std::shared_ptr<utils::RoutineExecutor> _routineExecutor;
    /// By the URL of the footprint's document.
    std::map<std::string, halcyra::async::UniqueTaskGenerator<model::FootprintPtr>> _footprintReads;
};

/// Keeps the fleet, but no footprints, for the rest of the run.
class MemoryKAVRepository final : public KAVRepository, public core::Tracked {
public:
    explicit MemoryKAVRepository(std::shared_ptr<KAVRepository> repository);
    static void describe(tarvo::Description<MemoryKAVRepository>& type);

    TaskPtr<KAVData> GetSatellites() override;
    TaskPtr<model::FootprintPtr> GetFootprint(const model::FootprintInfoPtr& footprintInfo) override;

private:
    std::shared_ptr<KAVRepository> _repository;
    std::optional<KAVData> _data;
};

}  // namespace kav::services::kavResourceAccessor::repositories
