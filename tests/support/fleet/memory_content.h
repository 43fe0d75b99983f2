#pragma once

#include <set>

#include "engine/scene/component.h"
#include "services/content/kav_data_repository.h"
#include "services/content/kav_resource_accessor.h"
#include "services/geocoding/geo_coding_service.h"
#include "support/fleet/small_fleet.h"

namespace support {

/// Serves a fleet from memory. Every task answers inside `start`, with what is there at that moment.
class MemoryContent final : public kav::model::KAVDataRepository,
                            public kav::services::kavResourceAccessor::KAVResourceAccessor {
public:
    template <class T>
    using TaskPtr = halcyra::async::TaskPtr<T>;
    using VisibleSatelliteIds = kav::services::kavResourceAccessor::VisibleSatelliteIds;

    explicit MemoryContent(const SmallFleet& fleet) : _fleet(fleet) {}

    /// The requests that were started: "satellites", "positions", "offices", "teleports", "connections", "visible",
    /// and "footprint", "channels", "image", "thumbnail" or "icon" followed by a blank and the name.
    std::vector<std::string> requests;
    /// These requests fail, with the message "No " and the request.
    std::set<std::string> failing;
    /// These requests never report.
    std::set<std::string> unanswered;

    VisibleSatelliteIds visibleSatellites{{"KAV-2", "KAV-3", "KAV-7", "KAV-10"}};  ///< From everywhere.
    std::map<std::string, kav::model::OptionalText> channelsJson;                  ///< By the satellite's name.
    kav::services::TexturePtr picture;                                             ///< Every image and icon.

    TaskPtr<kav::model::SatellitesPtr> getSatellites() override;
    TaskPtr<kav::model::OrbitalPositionsPtr> getOrbitalPositions() override;
    TaskPtr<kav::model::OfficesPtr> getOffices() override;
    TaskPtr<kav::model::TeleportsPtr> getTeleports() override;
    TaskPtr<kav::model::FootprintPtr> getFootprint(const kav::model::FootprintInfoPtr& footprintInfo) override;

    /// Offices and footprints come as objects alone: these two texts are absent.
    kav::services::TextTask loadOfficeJson() override;
    kav::services::TextTask loadFootprintJson(const kav::model::FootprintInfoPtr& footprint) override;
    kav::services::TextTask loadConnectionsJson() override;
    kav::services::TextTask loadSatelliteChannelsJson(const std::string& satelliteId) override;
    kav::services::TextureTask loadFootprint2DImage(const kav::model::FootprintInfoPtr& footprint) override;
    kav::services::TextureTask loadFootprint2DThumbnail(const kav::model::FootprintInfoPtr& footprint) override;
    kav::services::TextureTask loadChannelIcon(const std::string& iconUrl) override;
    TaskPtr<VisibleSatelliteIds> getVisibleSatellites(kav::model::Coordinate coordinate) override;

private:
    template <class T>
    TaskPtr<T> answer(std::string request, std::function<T()> value);
    template <class T>
    TaskPtr<T> answerWith(std::string request, const T& member);

    const SmallFleet& _fleet;
};

/// Knows a few addresses, and finds no place for any other.
class MemoryGeocoder final : public engine::Component, public kav::services::geocoding::GeoCodingService {
public:
    struct Place {
        std::string name;
        kav::model::Coordinate coordinate;
    };

    std::map<std::string, std::vector<Place>> places = {
        {"paris", {{"Paris, France", {2, 49}}, {"Paris, Texas", {-96, 34}}}},
        {"rome", {{"Rome, Italy", {12, 42}}}},
    };
    bool failing = false;

    halcyra::async::TaskPtr<kav::services::geocoding::GeoCodingResultsPtr> search(const std::string& address) override;
};

}  // namespace support
