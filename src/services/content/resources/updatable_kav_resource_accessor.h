#pragma once

#include "services/content/dependencies/satellite_dependencies_downloader.h"
#include "services/content/dependencies/satellite_list_merger.h"
#include "services/content/images/image_downloaders.h"
#include "services/content/network/kav_server_accessor.h"

namespace kav::services::kavResourceAccessor {

/// What is on the device, kept up to date from the content server.
class UpdatableKAVResourceAccessor final : public KAVResourceAccessor, public core::Tracked {
public:
    using UserPreferenceService = halcyra::preferences::UserPreferenceService;
    using SatelliteDependenciesDownloader = satelliteDependency::SatelliteDependenciesDownloader;

    // The preferences that hold the times of the last refreshes, in seconds of the local clock.
    static constexpr const char* TELEPORTS_LAST_UPDATE_TIME = "teleportsLastUpdate";
    static constexpr const char* SATELLITES_LAST_UPDATE_TIME = "satellitesLastUpdate";
    static constexpr const char* CHANNELS_LAST_UPDATE_TIME = "channelsLastUpdate_";  ///< The satellite's name follows.

    UpdatableKAVResourceAccessor(std::shared_ptr<KAVServerAccessor> kavServerAccessor,
                                 std::shared_ptr<WritableKAVResourceAccessor> localKavResourceAccessor,
                                 std::shared_ptr<UserPreferenceService> preferenceService,
                                 std::shared_ptr<config::KAVLocalDataTimeInfo> localDataTimeInfo,
                                 std::shared_ptr<SatelliteDependenciesDownloader> satelliteDependenciesDownloader,
                                 std::shared_ptr<resourceAccessor::ImageDownloader> imageDownloader);
    static void describe(tarvo::Description<UpdatableKAVResourceAccessor>& type);

    TextTask loadOfficeJson() override { return _localKavResourceAccessor->loadOfficeJson(); }
    TextTask loadConnectionsJson() override { return _localKavResourceAccessor->loadConnectionsJson(); }
    /// Asks the server when the last refresh is too old. Should that fail, the device's copy answers.
    TextTask loadSatelliteChannelsJson(const std::string& satelliteId) override;
    TextTask loadFootprintJson(const model::FootprintInfoPtr& footprint) override;
    TextureTask loadFootprint2DImage(const model::FootprintInfoPtr& footprint) override;
    TextureTask loadFootprint2DThumbnail(const model::FootprintInfoPtr& footprint) override;
    TaskPtr<VisibleSatelliteIds> getVisibleSatellites(model::Coordinate coordinate) override;
    TextureTask loadChannelIcon(const std::string& iconUrl) override { return _imageDownloader->loadTexture(iconUrl); }

    bool isDataExpired(const std::string& key) const;

    // Each writes the file, then notes the time, and returns the text.
    std::string storeSatelliteChannelsJson(const std::string& json, const std::string& satelliteId);
    std::string storeTeleportsJson(const std::string& json);
    std::string storeSatellitesJson(const std::string& json, utils::DateTime requestTime);

    /// Stores the merged list and starts to download its files.
    std::string handleSatellitesMergeFinished(const std::string& json,
                                              const satelliteDependency::SatelliteListMerger& satelliteListMerger,
                                              utils::DateTime requestTime);

private:
    /// The local accessor's `load`, after the download of `path` if that is pending.
    template <class T>
    TaskPtr<T> loadOnceDownloaded(const std::string& path, const model::FootprintInfoPtr& footprint,
                                  TaskPtr<T> (KAVResourceAccessor::*load)(const model::FootprintInfoPtr&));
    void noteUpdate(const std::string& key, utils::DateTime time);

    std::shared_ptr<KAVServerAccessor> _kavServerAccessor;
    std::shared_ptr<WritableKAVResourceAccessor> _localKavResourceAccessor;
    std::shared_ptr<UserPreferenceService> _preferenceService;
    std::shared_ptr<config::KAVLocalDataTimeInfo> _localDataTimeInfo;
    std::shared_ptr<SatelliteDependenciesDownloader> _satelliteDependenciesDownloader;
    std::shared_ptr<resourceAccessor::ImageDownloader> _imageDownloader;
};

}  // namespace kav::services::kavResourceAccessor
