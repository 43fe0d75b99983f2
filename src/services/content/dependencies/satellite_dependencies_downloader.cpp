#include "services/content/dependencies/satellite_dependencies_downloader.h"

#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "infrastructure/logging/logger.h"
#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor::satelliteDependency {

using halcyra::async::RunOnUIThreadHelper;
using halcyra::network::HttpClient;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<SatelliteDependenciesDownloader>();

}  // namespace

SatelliteDependenciesDownloader::SatelliteDependenciesDownloader(
    std::shared_ptr<HttpClient> httpClient, std::shared_ptr<WritableKAVResourceAccessor> localKavResourceAccessor,
    engine::Component& routineExecutor)
    : _httpClient(std::move(httpClient)),
      _localKavResourceAccessor(std::move(localKavResourceAccessor)),
      _routineExecutor(routineExecutor) {}

void SatelliteDependenciesDownloader::describe(tarvo::Description<SatelliteDependenciesDownloader>& type) {
    type.constructor<HttpClient, WritableKAVResourceAccessor, engine::Component>(
        "httpClient", "localKavResourceAccessor", "routineExecutor");
}

void SatelliteDependenciesDownloader::setDependenciesToDownload(
    std::shared_ptr<SatellitesDependencies> filesToDownload) {
    _dependenciesToDownload = std::move(filesToDownload);
    logger.Debug("Setting {0} dependencies to download", dependencies().Count());
}

void SatelliteDependenciesDownloader::startDownloading() {
    halcyra::async::TaskExecutor::start(getNextDependencyDownloadTask(), true);
}

TaskPtr<> SatelliteDependenciesDownloader::getNextDependencyDownloadTask() {
    if (!_dependenciesToDownload || dependencies().isEmpty()) return succeeded();
    return Tasks::continueWithTask(getDownloadDependencyTask(dependencies().getNextDependency()),
                                   [self = handleOf(this)] { return self->getNextDependencyDownloadTask(); });
}

TaskPtr<> SatelliteDependenciesDownloader::getDownloadDependencyTask(const SatellitesDependency& dependency) {
    const auto self = handleOf(this);
    const auto store = [self, dependency](const core::Bytes& bytes) {
        return self->storeDependency(dependency, bytes);
    };
    const BytesTask bytes = madeNow([&] { return _httpClient->downloadBytes(urls::requireWeb(dependency.remoteUrl)); });
    return withFallback(Tasks::continueWithTask(bytes, store),
                        [self, dependency] { return self->markingInError(dependency); });
}

TaskPtr<> SatelliteDependenciesDownloader::getDownloadDependencyTaskIfInQueue(const std::string& id) {
    const auto dependency = _dependenciesToDownload ? dependencies().tryGetDependency(id) : std::nullopt;
    return dependency ? getDownloadDependencyTask(*dependency) : nullptr;
}

TaskPtr<> SatelliteDependenciesDownloader::storeDependency(const SatellitesDependency& dependency,
                                                           const core::Bytes& bytes) {
    return RunOnUIThreadHelper::continueOnUIThreadWith(
        _localKavResourceAccessor->storeSatellitesDependency(bytes, dependency.localPath), *_routineExecutor,
        [self = handleOf(this), dependency] { self->dependencies().markDownloaded(dependency); });
}

TaskPtr<> SatelliteDependenciesDownloader::markingInError(const SatellitesDependency& dependency) {
    const auto mark = [self = handleOf(this), dependency] {
        logger.Warn("Marking dependency {0} as in error", dependency);
        self->dependencies().markInError(dependency);
    };
    return RunOnUIThreadHelper::runOnUIThread(mark, *_routineExecutor);
}

SatellitesDependencies& SatelliteDependenciesDownloader::dependencies() const {
    return core::required(_dependenciesToDownload, "The list of dependencies");
}

}  // namespace kav::services::kavResourceAccessor::satelliteDependency
