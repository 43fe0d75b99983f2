/*
 * Builds the model's satellites, footprints, bands and teleports from the entries of the fleet's
 * document. `WriteSatelliteList` makes one index over the whole document and passes it down, so
 * that each satellite finds its footprints and bands by id, and each footprint its GeoJSON. The
 * satellite assembler hands the entries found to the footprint and band assemblers, and the
 * footprint assembler in turn uses those for images and GeoJSON. Teleports need no look-up and are
 * converted one by one.
 */
#include "services/content/document/assemblers.h"

namespace kav::services::kavResourceAccessor::assemblers {

using namespace model;

namespace {

// The match is exact, and the first entry of a size wins. With sizes "high", "thumbnail", "high",
// a search for "high" yields the first entry. One without a size never matches, and no match gives
// nothing rather than an error.
std::optional<FootprintImage> firstOfSize(const std::vector<dto::FootprintImageDTO>& dtos, std::string_view size) {
    for (const auto& dto : dtos)
        if (dto.size == size) return FootprintImage{{.title = dto.title, .url = dto.url}, dto.size};
    return std::nullopt;
}

// Only the exact text "west" gives west. Any other text, and no text at all, gives east, so a
// caller to whom absence matters must test for it first.
Satellite::LongitudeDirection directionOf(const OptionalText& text) {
    return text == "west" ? Satellite::LongitudeDirection::west : Satellite::LongitudeDirection::east;
}

}  // namespace

std::optional<FootprintImage> ImageAssembler::ExtractThumbnail(const std::vector<dto::FootprintImageDTO>& dtos) const {
    return firstOfSize(dtos, "thumbnail");
}

std::optional<FootprintImage> ImageAssembler::ExtractImage(const std::vector<dto::FootprintImageDTO>& dtos) const {
    return firstOfSize(dtos, "high");
}

std::optional<FootprintResource> GeoJsonAssembler::WriteGeoJson(const dto::GeoJsonDTO* dto) const {
    if (!dto) return std::nullopt;
    // The entry has no title of its own, so its name serves as the resource's title.
    return FootprintResource{.title = dto->name, .url = dto->url};
}

std::vector<Band> BandAssembler::WriteBandList(const std::vector<const dto::BandDTO*>& bandDTOs) const {
    std::vector<Band> bands;
    bands.reserve(bandDTOs.size());
    // The index yields only pointers to entries that exist, so they are dereferenced without a
    // test.
    for (const auto* dto : bandDTOs) bands.push_back(WriteBand(*dto));
    return bands;
}

// The entry's `id` and `satellite_id` are not carried over: they belong to the document, and the
// satellite's `band_ids` have already picked the band.
Band BandAssembler::WriteBand(const dto::BandDTO& dto) const {
    return {.name = dto.name,
            .title = dto.title,
            .polarization = dto.polarization,
            .uplink_frequencies = dto.uplink_frequencies,
            .downlink_frequencies = dto.downlink_frequencies,
            .transponders = dto.transponders,
            .hts = dto.hts == "" ? std::nullopt : dto.hts};
}

FootprintAssembler::FootprintAssembler(std::shared_ptr<GeoJsonAssembler> geoJsonAssembler,
                                       std::shared_ptr<ImageAssembler> imageAssembler)
    : _geoJsonAssembler(std::move(geoJsonAssembler)), _imageAssembler(std::move(imageAssembler)) {}

void FootprintAssembler::describe(tarvo::Description<FootprintAssembler>& type) {
    // The types and names stand in the order of the constructor's parameters. A change to the
    // constructor has to be made here too.
    type.constructor<GeoJsonAssembler, ImageAssembler>("geoJsonAssembler", "imageAssembler");
}

std::vector<FootprintInfoPtr> FootprintAssembler::WriteFootprintList(
    const std::vector<const dto::FootprintDTO*>& footprintDtos, const IndexedDocument& json) const {
    std::vector<FootprintInfoPtr> footprints;
    footprints.reserve(footprintDtos.size());
    // The GeoJSON is looked up here, so that `WriteFootprint` needs no index. It is null for a
    // footprint that names none or whose id is not found.
    for (const auto* dto : footprintDtos) footprints.push_back(WriteFootprint(*dto, json.geoJsonOf(*dto)));
    return footprints;
}

FootprintInfoPtr FootprintAssembler::WriteFootprint(const dto::FootprintDTO& dto,
                                                    const dto::GeoJsonDTO* geoJsonDto) const {
    // An absent list of images throws before anything is built. An empty one is accepted and
    // leaves both thumbnail and image unset.
    const auto& images = core::required(dto.images, "images");
    auto footprint = std::make_shared<FootprintInfo>();
    footprint->id = dto.id;
    footprint->name = dto.name;
    footprint->title = dto.title;
    footprint->thumbnail = _imageAssembler->ExtractThumbnail(images);
    footprint->image = _imageAssembler->ExtractImage(images);
    footprint->geojson = _geoJsonAssembler->WriteGeoJson(geoJsonDto);
    footprint->band = dto.band;
    footprint->coverage_type = dto.coverage_type;
    footprint->label_eirp = dto.label_eirp;
    footprint->label_elevation = dto.label_elevation;
    footprint->feature = dto.feature;
    return footprint;
}

SatelliteAssembler::SatelliteAssembler(std::shared_ptr<FootprintAssembler> footprintAssembler,
                                       std::shared_ptr<BandAssembler> bandAssembler)
    : _footprintAssembler(std::move(footprintAssembler)), _bandAssembler(std::move(bandAssembler)) {}

void SatelliteAssembler::describe(tarvo::Description<SatelliteAssembler>& type) {
    type.constructor<FootprintAssembler, BandAssembler>("footprintAssembler", "bandAssembler");
}

// Each call makes a fresh set of assemblers, which costs little as they hold nothing but each
// other.
SatelliteAssembler SatelliteAssembler::standalone() {
    using std::make_shared;
    return {make_shared<FootprintAssembler>(make_shared<GeoJsonAssembler>(), make_shared<ImageAssembler>()),
            make_shared<BandAssembler>()};
}

std::vector<SatellitePtr> SatelliteAssembler::WriteSatelliteList(const dto::SatelliteJSONDTO& json) const {
    // Built once for all satellites, since it sorts the lists. It refers to `json` and must not
    // outlive it. An absent list does not throw here but at the first look-up that needs it.
    const IndexedDocument indexed(json);
    std::vector<SatellitePtr> satellites;
    for (const auto& dto : core::required(json.satellites_tree, "satellites_tree"))
        satellites.push_back(WriteSatellite(dto, indexed));
    return satellites;
}

SatellitePtr SatelliteAssembler::WriteSatellite(const dto::SatelliteDTO& dto, const IndexedDocument& json) const {
    // The constructor takes over what it wants of the entry. The lines below add what needs a
    // look-up or a conversion.
    auto satellite = std::make_shared<Satellite>(dto);
    satellite->footprints = _footprintAssembler->WriteFootprintList(json.footprintsOf(dto), json);
    satellite->bands = _bandAssembler->WriteBandList(json.bandsOf(dto));
    satellite->orbital_position_direction = directionOf(dto.orbital_position_direction);
    // Tested first because `directionOf` would turn an absent direction into east, and the
    // satellite would seem to have a second position.
    if (dto.secondary_orbital_position_direction)
        satellite->secondary_orbital_position_direction = directionOf(dto.secondary_orbital_position_direction);
    // Null entries are dropped, so a list of an area, null and an area adds two areas. An absent
    // list throws.
    for (const auto& area : core::required(dto.coverage_areas, "coverage_areas"))
        if (area) satellite->coverage_areas.push_back(*area);
    // Comes last, when the footprints, bands, directions and coverage areas are all in place.
    satellite->onDeserialized();
    return satellite;
}

std::vector<TeleportPtr> TeleportAssembler::WriteTeleportList(const dto::SatelliteJSONDTO& json) const {
    std::vector<TeleportPtr> teleports;
    // An absent list throws, while an empty one gives no teleports. The document's order is kept.
    for (const auto& dto : core::required(json.teleports, "teleports")) teleports.push_back(WriteTeleport(dto, json));
    return teleports;
}

TeleportPtr TeleportAssembler::WriteTeleport(const dto::TeleportDTO& dto, const dto::SatelliteJSONDTO&) const {
    return std::make_shared<Teleport>(dto);
}

}  // namespace kav::services::kavResourceAccessor::assemblers
