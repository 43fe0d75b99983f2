/*
 * Serves the device's copies and decides when the server or a pending download has to come first.
 * A channel list whose noted time is too old is requested, checked, stored and dated, and the
 * local copy answers if that fails. Footprint files wait for their download if it is queued. A
 * merged satellite list is stored before its files are queued, and the preferences hold the time
 * of each refresh, which isDataExpired compares with the allowed age.
 */
#include "services/content/resources/updatable_kav_resource_accessor.h"

#include "infrastructure/logging/logger.h"
#include "model/common/coordinate.h"
#include "services/content/document/documents.h"
#include "services/content/fallback_task.h"
#include "services/content/network/content_urls.h"
#include "services/content/task_building.h"

namespace kav::services::kavResourceAccessor {

using model::FootprintInfoPtr;
using utils::DateTime;
using utils::DateUtils;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<UpdatableKAVResourceAccessor>();

}  // namespace

UpdatableKAVResourceAccessor::UpdatableKAVResourceAccessor(
    std::shared_ptr<KAVServerAccessor> kavServerAccessor,
    std::shared_ptr<WritableKAVResourceAccessor> localKavResourceAccessor,
    std::shared_ptr<UserPreferenceService> preferenceService,
    std::shared_ptr<config::KAVLocalDataTimeInfo> localDataTimeInfo,
    std::shared_ptr<SatelliteDependenciesDownloader> satelliteDependenciesDownloader,
    std::shared_ptr<resourceAccessor::ImageDownloader> imageDownloader)
    : _kavServerAccessor(std::move(kavServerAccessor)),
      _localKavResourceAccessor(std::move(localKavResourceAccessor)),
      _preferenceService(std::move(preferenceService)),
      _localDataTimeInfo(std::move(localDataTimeInfo)),
      _satelliteDependenciesDownloader(std::move(satelliteDependenciesDownloader)),
      _imageDownloader(std::move(imageDownloader)) {}

void UpdatableKAVResourceAccessor::describe(tarvo::Description<UpdatableKAVResourceAccessor>& type) {
    type.constructor<KAVServerAccessor, WritableKAVResourceAccessor, UserPreferenceService,
                     config::KAVLocalDataTimeInfo, SatelliteDependenciesDownloader, resourceAccessor::ImageDownloader>(
        "kavServerAccessor", "localKavResourceAccessor", "preferenceService", "localDataTimeInfo",
        "satelliteDependenciesDownloader", "imageDownloader");
}

TextTask UpdatableKAVResourceAccessor::loadSatelliteChannelsJson(const std::string& satelliteId) {
    // Captures the accessor and the id by value, because it may run only after the server's
    // request has failed, when the caller's string may be gone.
    const auto loadLocal = [local = _localKavResourceAccessor, satelliteId] {
        return local->loadSatelliteChannelsJson(satelliteId);
    };
    // Each satellite has its own time: for "K1" the key is channelsLastUpdate_K1, so refreshing
    // one list leaves the others' age alone.
    if (!isDataExpired(CHANNELS_LAST_UPDATE_TIME + satelliteId)) return loadLocal();

    logger.Info("Trying to update channel.json for " + satelliteId);
    const auto store = [self = handleOf(this), satelliteId](const std::string& json) {
        // Stands outside the try on purpose: an unusable reply must fail the task so that the
        // local copy answers, and it is neither stored nor dated. A failure to store, in contrast,
        // still lets the good reply through.
        documents::requireChannels(json);
        try {
            self->storeSatelliteChannelsJson(json, satelliteId);
        } catch (const std::exception&) {
            // Shown all the same. Since no refresh is noted, the next request asks the server again.
            logger.Warn("Channels not stored : {0}", std::current_exception());
        }
        return model::OptionalText(json);
    };
    return withFallback(Tasks::continueWith(_kavServerAccessor->loadSatelliteChannelsJson(satelliteId), store),
                        loadLocal);
}

template <class T>
TaskPtr<T> UpdatableKAVResourceAccessor::loadOnceDownloaded(
    const std::string& path, const FootprintInfoPtr& footprint,
    TaskPtr<T> (KAVResourceAccessor::*load)(const FootprintInfoPtr&)) {
    // The member pointer is called on the local accessor, so a virtual `load` reaches that
    // object's override and does not come back to this class.
    const auto loadLocal = [local = _localKavResourceAccessor, load, footprint] { return (*local.*load)(footprint); };
    const TaskPtr<> download = _satelliteDependenciesDownloader->getDownloadDependencyTaskIfInQueue(path);
    // A null task means that the path is not queued. Otherwise the local load starts after the
    // download, because it picks between cache and package when it is called and would miss a file
    // that arrives later.
    return download ? Tasks::continueWithTask(download, loadLocal) : loadLocal();
}

TextTask UpdatableKAVResourceAccessor::loadFootprintJson(const FootprintInfoPtr& footprint) {
    return loadOnceDownloaded(urls::ofGeoJson(footprint), footprint, &KAVResourceAccessor::loadFootprintJson);
}

TextureTask UpdatableKAVResourceAccessor::loadFootprint2DImage(const FootprintInfoPtr& footprint) {
    return loadOnceDownloaded(urls::ofImage(footprint), footprint, &KAVResourceAccessor::loadFootprint2DImage);
}

TextureTask UpdatableKAVResourceAccessor::loadFootprint2DThumbnail(const FootprintInfoPtr& footprint) {
    return loadOnceDownloaded(urls::ofThumbnail(footprint), footprint, &KAVResourceAccessor::loadFootprint2DThumbnail);
}

TaskPtr<VisibleSatelliteIds> UpdatableKAVResourceAccessor::getVisibleSatellites(model::Coordinate coordinate) {
    return Tasks::continueWith(_kavServerAccessor->getVisibleSatellites(coordinate), &documents::readVisibleSatellites);
}

bool UpdatableKAVResourceAccessor::isDataExpired(const std::string& key) const {
    // A key that was never saved reads as 0, the start of 1970, so data without a noted refresh
    // counts as decades old.
    const DateTime lastUpdate = DateUtils::fromUnixTime(_preferenceService->LoadInt(key, 0));
    // The comparison is strict: with a delay of 3600 seconds, data aged exactly 3600 seconds is
    // still fresh, and at 3601 it has expired.
    return DateTime::now() - lastUpdate > _localDataTimeInfo->localDataExpirationDelay();
}

std::string UpdatableKAVResourceAccessor::storeSatelliteChannelsJson(const std::string& json,
                                                                     const std::string& satelliteId) {
    // Written before the time is noted. If the write throws, the old time stays and the list
    // remains due for a refresh.
    _localKavResourceAccessor->storeSatelliteChanenlsJson(json, satelliteId);
    noteUpdate(CHANNELS_LAST_UPDATE_TIME + satelliteId, DateTime::now());
    return json;
}

std::string UpdatableKAVResourceAccessor::storeTeleportsJson(const std::string& json) {
    _localKavResourceAccessor->storeTeleportsJson(json);
    noteUpdate(TELEPORTS_LAST_UPDATE_TIME, DateTime::now());
    return json;
}

std::string UpdatableKAVResourceAccessor::storeSatellitesJson(const std::string& json, DateTime requestTime) {
    _localKavResourceAccessor->storeSatellitesJson(json);
    // Dated by the request, not by the end of the merge: a list requested at 10:00:00 and merged
    // by 10:00:40 ages from 10:00:00.
    noteUpdate(SATELLITES_LAST_UPDATE_TIME, requestTime);
    return json;
}

std::string UpdatableKAVResourceAccessor::handleSatellitesMergeFinished(
    const std::string& json, const satelliteDependency::SatelliteListMerger& satelliteListMerger,
    DateTime requestTime) {
    // Comes first, so that if storing throws, the downloader is left untouched. The list may then
    // name files that are not there yet; loadOnceDownloaded waits for those still queued.
    storeSatellitesJson(json, requestTime);
    _satelliteDependenciesDownloader->setDependenciesToDownload(satelliteListMerger.dependencies());
    _satelliteDependenciesDownloader->startDownloading();
    return json;
}

void UpdatableKAVResourceAccessor::noteUpdate(const std::string& key, DateTime time) {
    // Saved as an int of Unix seconds, the form that isDataExpired reads back with LoadInt.
    _preferenceService->SaveValue(key, static_cast<int>(DateUtils::toUnixTime(time)));
}

}  // namespace kav::services::kavResourceAccessor
