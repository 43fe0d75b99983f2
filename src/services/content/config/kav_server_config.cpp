#include "services/content/config/kav_server_config.h"

#include <cmath>
#include <limits>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/json/settings_resource.h"
#include "model/satellites/footprint_info.h"

namespace kav::services::kavResourceAccessor::config {

std::shared_ptr<KAVServerConfig> KAVServerConfig::load() {
    auto config = std::make_shared<KAVServerConfig>();
    engine::json::overwriteFromResource("serverConfig.json", *config);
    return config;
}

std::string KAVServerConfig::GetTextureUrl(const model::FootprintImage& image) const {
    const std::string& url = core::required(image.url, "The image's URL");
    return image.size == "high" && !url.ends_with(".jpg") ? url + "/to_jpg" : url;
}

utils::TimeSpan KAVServerConfig::localDataExpirationDelay() const {
    constexpr std::int64_t ticksPerMillisecond = utils::TimeSpan::TICKS_PER_SECOND / 1000;
    constexpr std::int64_t mostMilliseconds = std::numeric_limits<std::int64_t>::max() / ticksPerMillisecond;

    const double milliseconds = static_cast<double>(_localDataExpirationDelayInDays) * 86'400'000;
    if (!(std::abs(milliseconds) <= mostMilliseconds))
        throw core::ArgumentError("localDataExpirationDelayInDays is too large for a time span");
    return {std::llround(milliseconds) * ticksPerMillisecond};
}

void KAVServerConfig::mapKeys(engine::json::Keys& keys) {
    keys("officesUrl", _officesUrl)("nearestOfficesUrl", _nearestOfficesUrl);
    keys("visibleSatellitesUrl", _visibleSatellitesUrl)("satelliteChannelsUrl", _satelliteChannelsUrl);
    keys("localDataExpirationDelayInDays", _localDataExpirationDelayInDays);
    keys("satelliteWithAssociations", _satelliteWithAssociations);
}

}  // namespace kav::services::kavResourceAccessor::config
