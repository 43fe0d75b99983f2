#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/network/http_client.h"
#include "services/content/dependencies/satellites_dependencies.h"
#include "services/content/kav_resource_accessor.h"

namespace kav::services::kavResourceAccessor::satelliteDependency {

/// Works through the pending files one at a time. A file that fails is marked, and the next one starts.
class SatelliteDependenciesDownloader final : public core::Tracked {
public:
    using SatellitesDependency = SatellitesDependencies::SatellitesDependency;

    /// `routineExecutor` carries the way back to the main thread.
    SatelliteDependenciesDownloader(std::shared_ptr<halcyra::network::HttpClient> httpClient,
                                    std::shared_ptr<WritableKAVResourceAccessor> localKavResourceAccessor,
                                    engine::Component& routineExecutor);
    static void describe(tarvo::Description<SatelliteDependenciesDownloader>& type);

    void setDependenciesToDownload(std::shared_ptr<SatellitesDependencies> filesToDownload);
    void startDownloading();

    /// Ends when nothing is pending any more.
    TaskPtr<> getNextDependencyDownloadTask();
    TaskPtr<> getDownloadDependencyTask(const SatellitesDependency& dependency);
    /// A download of its own for a pending cache path; otherwise null.
    TaskPtr<> getDownloadDependencyTaskIfInQueue(const std::string& id);
    TaskPtr<> storeDependency(const SatellitesDependency& dependency, const core::Bytes& bytes);

private:
    TaskPtr<> markingInError(const SatellitesDependency& dependency);
    SatellitesDependencies& dependencies() const;

    std::shared_ptr<SatellitesDependencies> _dependenciesToDownload;
    std::shared_ptr<halcyra::network::HttpClient> _httpClient;
    std::shared_ptr<WritableKAVResourceAccessor> _localKavResourceAccessor;
    core::Handle<engine::Component> _routineExecutor;
};

}  // namespace kav::services::kavResourceAccessor::satelliteDependency
