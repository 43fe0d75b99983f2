/*
 * Holds the fleet's document between reading and assembly, in structures that follow its JSON
 * closely. `SatelliteJSONDTO` owns all the entries, satellites name theirs by id, and
 * `IndexedDocument` finds them for the assemblers. Optional fields keep "absent" apart from a
 * value, while plain numbers and flags start at 0 or false and cannot show that a key was missing.
 */
#pragma once

#include "model/places/teleport.h"
#include "model/satellites/satellite.h"

/// The fleet's document as the content server writes it: flat lists that refer to each other by id.
namespace kav::services::kavResourceAccessor::dto {

using model::CoverageArea;
using model::OptionalText;

// An absent list and an empty one differ: the assemblers throw on the first where they need it,
// and accept the second.
template <class T>
using OptionalList = std::optional<std::vector<T>>;

struct GeoJsonDTO {
    // The index sorts and searches by a member called `id`, so GeoJSON, footprint and band entries
    // must all have one.
    int id = 0;
    OptionalText name;
    OptionalText url;

    void mapKeys(engine::json::Keys& keys);
};

struct FootprintImageDTO {
    OptionalText title;
    // Entries of any other size are passed over in the assembly.
    OptionalText size;  ///< "thumbnail" or "high".
    OptionalText url;

    void mapKeys(engine::json::Keys& keys);
};

struct FootprintDTO {
    int id = 0;
    OptionalText title;
    OptionalText name;
    OptionalText band;
    OptionalText coverage_type;
    OptionalText label_eirp;
    bool label_elevation = false;
    // Not used to match footprints to satellites; the satellite's `footprint_ids` decide that.
    std::optional<int> satellite_id;
    std::optional<int> kml_id;
    std::optional<int> kmz_id;
    // Without an id the footprint has no GeoJSON, yet the document's `geo_jsons` list must still
    // be present.
    std::optional<int> geo_json_id;
    OptionalList<int> teleport_ids;
    // Must be present for the footprint to be assembled, but may be empty.
    OptionalList<FootprintImageDTO> images;
    OptionalText feature;

    void mapKeys(engine::json::Keys& keys);
};

struct BandDTO {
    int id = 0;
    OptionalText name;
    OptionalText title;
    OptionalText polarization;
    OptionalText uplink_frequencies;
    OptionalText downlink_frequencies;
    OptionalText transponders;
    int satellite_id = 0;
    OptionalText hts;

    void mapKeys(engine::json::Keys& keys);
};

struct Standard {
    OptionalText url;

    void mapKeys(engine::json::Keys& keys);
};

struct MapImage {
    OptionalText url;
    std::optional<Standard> standard;

    void mapKeys(engine::json::Keys& keys);
};

/// The addresses of a satellite's pictures.
struct Image {
    OptionalText thumbnail;
    OptionalText square;
    OptionalText standard;

    void mapKeys(engine::json::Keys& keys);
};

struct RelocationPosition {
    OptionalText created_at;
    OptionalText description;
    OptionalText direction;
    int id = 0;
    OptionalText key_features;
    std::optional<MapImage> map_image;
    OptionalText position;
    // The reaches are optional here, so an unknown one can be told from 0, which those of
    // `SatelliteDTO` cannot.
    std::optional<double> reach_cable;
    std::optional<double> reach_iptv;
    std::optional<double> reach_sat;
    std::optional<double> reach_total;
    OptionalText updated_at;

    void mapKeys(engine::json::Keys& keys);
};

struct SatelliteDTO : model::SatelliteFields {
    int orbital_position_id = 0;
    // Becomes west for exactly "west", otherwise east.
    OptionalText orbital_position_direction;
    // When absent, the assembler leaves the model's secondary direction untouched.
    OptionalText secondary_orbital_position_direction;
    std::optional<RelocationPosition> relocation_position;
    // Optional twice over: an absent list makes the assembly throw, while a null entry within the
    // list is skipped.
    OptionalList<std::optional<CoverageArea>> coverage_areas;
    double reach_cable = 0;
    double reach_iptv = 0;
    double reach_sat = 0;
    double reach_total = 0;
    int transponders_c_band = 0;
    int transponders_ka_band = 0;
    int transponders_ku_band = 0;
    std::optional<Image> image;
    // May be in any order and repeat an id; the footprints still come once each. It may be absent
    // only when the document's list of footprints is empty, and the same holds for `band_ids` and
    // the bands.
    OptionalList<int> footprint_ids;
    OptionalList<int> teleport_ids;
    OptionalList<int> band_ids;

    void mapKeys(engine::json::Keys& keys);
};

// Adds nothing to the model's fields, from which a teleport is built directly, but gives the
// document's entry a type of its own.
struct TeleportDTO : model::TeleportFields {};

/// The whole document.
struct SatelliteJSONDTO {
    OptionalList<GeoJsonDTO> geo_jsons;
    OptionalList<FootprintDTO> footprints;
    // Its order is that of the assembled satellites.
    OptionalList<SatelliteDTO> satellites_tree;
    OptionalList<BandDTO> bands;
    OptionalList<TeleportDTO> teleports;

    void mapKeys(engine::json::Keys& keys);
};

struct SatelliteDTOList {
    OptionalList<SatelliteDTO> satellites;

    void mapKeys(engine::json::Keys& keys);
};

struct BandDTOList {
    OptionalList<BandDTO> bands;

    void mapKeys(engine::json::Keys& keys);
};

struct FootprintDTOList {
    OptionalList<FootprintDTO> footprints;

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::services::kavResourceAccessor::dto
