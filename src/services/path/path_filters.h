#pragma once

#include "infrastructure/container/description.h"
#include "services/content/kav_data_repository.h"
#include "services/geometry/footprint_utils.h"
#include "services/geometry/teleport_utils.h"
#include "services/path/path_request_filter.h"

/// The three steps of a path. Teleports and footprints that carry nothing but video never take part.
namespace kav::services::path {

/// Keeps the teleports that offer the feature and, when there is a source, are near it.
class TeleportPathFilter final : public PathRequestFilter<model::Teleport> {
public:
    explicit TeleportPathFilter(std::shared_ptr<utils::TeleportUtilsWrapper> teleportUtils)
        : _teleportUtils(std::move(teleportUtils)) {}

    ListTask Filter(const List& inputs, const PathRequestParameters& parameters) const override;

private:
    std::shared_ptr<utils::TeleportUtilsWrapper> _teleportUtils;
};

/// Keeps the satellites that carry the band.
class SatellitePathFilter final : public PathRequestFilter<model::Satellite> {
public:
    ListTask Filter(const List& inputs, const PathRequestParameters& parameters) const override;
};

/// Keeps the footprints that have the band and the feature and cover the destination. Only those that have both are
/// loaded, all at once; one without a geometry is dropped, but one whose geometry could not be read fails the filter.
class FootprintInfoPathFilter final : public PathRequestFilter<model::FootprintInfo> {
public:
    FootprintInfoPathFilter(std::shared_ptr<model::KAVDataRepository> dataRepository,
                            std::shared_ptr<utils::FootprintUtilsWrapper> footprintUtils)
        : _dataRepository(std::move(dataRepository)), _footprintUtils(std::move(footprintUtils)) {}

    ListTask Filter(const List& inputs, const PathRequestParameters& parameters) const override;

private:
    std::shared_ptr<model::KAVDataRepository> _dataRepository;
    std::shared_ptr<utils::FootprintUtilsWrapper> _footprintUtils;
};

class DefaultPathServiceFilters final : public PathServiceFilters {
public:
    DefaultPathServiceFilters(std::shared_ptr<model::KAVDataRepository> dataRepository,
                              std::shared_ptr<utils::FootprintUtilsWrapper> footprintUtils,
                              std::shared_ptr<utils::TeleportUtilsWrapper> teleportUtils);
    static void describe(tarvo::Description<DefaultPathServiceFilters>& type);

    const TeleportPathFilter& TeleportFilter() const override { return _teleportFilter; }
    const SatellitePathFilter& SatelliteFilter() const override { return _satelliteFilter; }
    const FootprintInfoPathFilter& FootprintInfoFilter() const override { return _footprintInfoFilter; }

private:
    TeleportPathFilter _teleportFilter;
    SatellitePathFilter _satelliteFilter;
    FootprintInfoPathFilter _footprintInfoFilter;
};

}  // namespace kav::services::path
