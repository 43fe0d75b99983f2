#pragma once

#include "engine/json/keys_fwd.h"
#include "infrastructure/tasks/date_utils.h"
#include "model/fwd.h"

namespace kav::services::kavResourceAccessor::config {

/// Where the content comes from.
class KAVServiceUrlsProvider {
public:
    virtual ~KAVServiceUrlsProvider() = default;

    virtual std::string officesUrl() const = 0;
    virtual std::string nearestOfficesUrl() const = 0;
    /// {0} stands for the longitude and {1} for the latitude.
    virtual std::string visibleSatellitesUrl() const = 0;
    /// {0} stands for the satellite's name.
    virtual std::string satelliteChannelsUrl() const = 0;
    virtual std::string satelliteWithAssociations() const = 0;
    virtual std::string GetTextureUrl(const model::FootprintImage& image) const = 0;
};

class KAVLocalDataTimeInfo {
public:
    virtual ~KAVLocalDataTimeInfo() = default;

    /// The age from which a stored list of channels is asked for again.
    virtual utils::TimeSpan localDataExpirationDelay() const = 0;
};

/// The operator's content server.
class KAVServerConfig final : public KAVServiceUrlsProvider, public KAVLocalDataTimeInfo {
public:
    /// From the resource serverConfig.json. Throws when that is missing or does not read.
    static std::shared_ptr<KAVServerConfig> load();

    std::string officesUrl() const override { return _officesUrl; }
    std::string nearestOfficesUrl() const override { return _nearestOfficesUrl; }
    std::string visibleSatellitesUrl() const override { return _visibleSatellitesUrl; }
    std::string satelliteChannelsUrl() const override { return _satelliteChannelsUrl; }
    std::string satelliteWithAssociations() const override { return _satelliteWithAssociations; }
    /// Has the asset server deliver a full-size image as JPEG.
    std::string GetTextureUrl(const model::FootprintImage& image) const override;

    /// Throws ArgumentError when the days are more than a span can hold.
    utils::TimeSpan localDataExpirationDelay() const override;

    void mapKeys(engine::json::Keys& keys);

private:
    std::string _officesUrl;
    std::string _nearestOfficesUrl;
    std::string _visibleSatellitesUrl;
    std::string _satelliteChannelsUrl;
    float _localDataExpirationDelayInDays = 0;
    std::string _satelliteWithAssociations;
};

}  // namespace kav::services::kavResourceAccessor::config
