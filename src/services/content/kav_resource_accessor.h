#pragma once

#include "services/content/content_tasks.h"
#include "services/content/visible_satellite_ids.h"

namespace kav::services::kavResourceAccessor {

/// The content that is not in the fleet's document. A text that exists nowhere comes as an absent text, not as a
/// failure. Main thread only.
class KAVResourceAccessor {
public:
    virtual ~KAVResourceAccessor() = default;

    virtual TextTask loadOfficeJson() = 0;
    virtual TextTask loadConnectionsJson() = 0;
    virtual TextTask loadFootprintJson(const model::FootprintInfoPtr& footprint) = 0;
    /// `satelliteId` is the satellite's name.
    virtual TextTask loadSatelliteChannelsJson(const std::string& satelliteId) = 0;
    virtual TextureTask loadFootprint2DImage(const model::FootprintInfoPtr& footprint) = 0;
    virtual TextureTask loadFootprint2DThumbnail(const model::FootprintInfoPtr& footprint) = 0;
    virtual TaskPtr<VisibleSatelliteIds> getVisibleSatellites(model::Coordinate coordinate) = 0;
    /// Null when the icon cannot be downloaded.
    virtual TextureTask loadChannelIcon(const std::string& iconUrl) = 0;
};

class WritableKAVResourceAccessor : public KAVResourceAccessor {
public:
    /// Gives the stored file's full path, on the thread that wrote it.
    virtual TaskPtr<std::string> storeSatellitesDependency(core::Bytes bytes, const std::string& localPath) = 0;
    virtual void storeSatellitesJson(const std::string& json) = 0;
    virtual void storeTeleportsJson(const std::string& json) = 0;
    virtual void storeSatelliteChanenlsJson(const std::string& json, const std::string& satelliteId) = 0;
};

}  // namespace kav::services::kavResourceAccessor
