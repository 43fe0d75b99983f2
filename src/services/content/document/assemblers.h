#pragma once

#include "infrastructure/container/description.h"
#include "services/content/document/indexed_document.h"

/// From the fleet's document to the model. They keep no state, and throw NullReferenceError when a list that they
/// have to read is absent.
namespace kav::services::kavResourceAccessor::assemblers {

class ImageAssembler {
public:
    std::optional<model::FootprintImage> ExtractThumbnail(const std::vector<dto::FootprintImageDTO>& dtos) const;
    std::optional<model::FootprintImage> ExtractImage(const std::vector<dto::FootprintImageDTO>& dtos) const;
};

class GeoJsonAssembler {
public:
    /// Nothing for null.
    std::optional<model::FootprintResource> WriteGeoJson(const dto::GeoJsonDTO* dto) const;
};

class BandAssembler {
public:
    std::vector<model::Band> WriteBandList(const std::vector<const dto::BandDTO*>& bandDTOs) const;
    model::Band WriteBand(const dto::BandDTO& dto) const;
};

class FootprintAssembler {
public:
    FootprintAssembler(std::shared_ptr<GeoJsonAssembler> geoJsonAssembler,
                       std::shared_ptr<ImageAssembler> imageAssembler);
    static void describe(tarvo::Description<FootprintAssembler>& type);

    std::vector<model::FootprintInfoPtr> WriteFootprintList(const std::vector<const dto::FootprintDTO*>& footprintDtos,
                                                            const IndexedDocument& json) const;
    /// `geoJsonDto` may be null. The footprint has no satellite yet.
    model::FootprintInfoPtr WriteFootprint(const dto::FootprintDTO& dto, const dto::GeoJsonDTO* geoJsonDto) const;

private:
    std::shared_ptr<GeoJsonAssembler> _geoJsonAssembler;
    std::shared_ptr<ImageAssembler> _imageAssembler;
};

class SatelliteAssembler {
public:
    SatelliteAssembler(std::shared_ptr<FootprintAssembler> footprintAssembler,
                       std::shared_ptr<BandAssembler> bandAssembler);
    static void describe(tarvo::Description<SatelliteAssembler>& type);

    /// With assemblers of its own, for use away from the container.
    static SatelliteAssembler standalone();

    std::vector<model::SatellitePtr> WriteSatelliteList(const dto::SatelliteJSONDTO& json) const;
    model::SatellitePtr WriteSatellite(const dto::SatelliteDTO& dto, const IndexedDocument& json) const;

private:
    std::shared_ptr<FootprintAssembler> _footprintAssembler;
    std::shared_ptr<BandAssembler> _bandAssembler;
};

class TeleportAssembler {
public:
    std::vector<model::TeleportPtr> WriteTeleportList(const dto::SatelliteJSONDTO& json) const;
    model::TeleportPtr WriteTeleport(const dto::TeleportDTO& dto, const dto::SatelliteJSONDTO& json) const;
};

}  // namespace kav::services::kavResourceAccessor::assemblers
