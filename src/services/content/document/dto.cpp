/*
 * Ties the fields of the document's structures to their JSON keys, each key named here being
 * spelled like its field. A structure lists only its own level, and nested structures and list
 * entries bring a `mapKeys` of their own. A new field needs both its declaration in the header and
 * a pair here.
 */
#include "services/content/document/dto.h"

#include "engine/json/mapping.h"

namespace kav::services::kavResourceAccessor::dto {

using engine::json::Keys;

void GeoJsonDTO::mapKeys(Keys& keys) {
    keys("id", id)("name", name)("url", url);
}

void FootprintImageDTO::mapKeys(Keys& keys) {
    keys("title", title)("size", size)("url", url);
}

// Of the three file ids, `kml_id`, `kmz_id` and `geo_json_id`, the assemblers follow only the
// last.
void FootprintDTO::mapKeys(Keys& keys) {
    keys("id", id)("title", title)("name", name)("band", band)("coverage_type", coverage_type);
    keys("label_eirp", label_eirp)("label_elevation", label_elevation)("satellite_id", satellite_id)("kml_id", kml_id);
    keys("kmz_id", kmz_id)("geo_json_id", geo_json_id)("teleport_ids", teleport_ids)("images", images);
    keys("feature", feature);
}

void BandDTO::mapKeys(Keys& keys) {
    keys("id", id)("name", name)("title", title)("polarization", polarization);
    keys("uplink_frequencies", uplink_frequencies)("downlink_frequencies", downlink_frequencies);
    keys("transponders", transponders)("satellite_id", satellite_id)("hts", hts);
}

void Standard::mapKeys(Keys& keys) {
    keys("url", url);
}

// `standard` is an object here, with an address inside it, so the path from a satellite is
// relocation_position, map_image, standard, url.
void MapImage::mapKeys(Keys& keys) {
    keys("url", url)("standard", standard);
}

// Unlike in `MapImage`, `standard` is a plain text here, so the two structures cannot share a
// mapping.
void Image::mapKeys(Keys& keys) {
    keys("thumbnail", thumbnail)("square", square)("standard", standard);
}

void RelocationPosition::mapKeys(Keys& keys) {
    keys("created_at", created_at)("description", description)("direction", direction)("id", id);
    keys("key_features", key_features)("map_image", map_image)("position", position)("reach_cable", reach_cable);
    keys("reach_iptv", reach_iptv)("reach_sat", reach_sat)("reach_total", reach_total)("updated_at", updated_at);
}

void SatelliteDTO::mapKeys(Keys& keys) {
    // The fields inherited from `SatelliteFields` are mapped by the base in two parts, this one
    // and `mapTrailingKeys`, with the satellite's own keys between and after them. Leaving out
    // either call would lose inherited fields.
    mapLeadingKeys(keys);
    keys("orbital_position_id", orbital_position_id)("orbital_position_direction", orbital_position_direction);
    keys("secondary_orbital_position_direction", secondary_orbital_position_direction);
    keys("relocation_position", relocation_position)("coverage_areas", coverage_areas);
    mapTrailingKeys(keys);
    keys("reach_cable", reach_cable)("reach_iptv", reach_iptv)("reach_sat", reach_sat)("reach_total", reach_total);
    keys("transponders_c_band", transponders_c_band)("transponders_ka_band", transponders_ka_band);
    keys("transponders_ku_band", transponders_ku_band)("image", image);
    keys("footprint_ids", footprint_ids)("teleport_ids", teleport_ids)("band_ids", band_ids);
}

void SatelliteJSONDTO::mapKeys(Keys& keys) {
    // All five lists are optional, so a document without one of them is not refused here but when
    // an assembler asks for the list.
    keys("geo_jsons", geo_jsons)("footprints", footprints)("satellites_tree", satellites_tree)("bands", bands);
    keys("teleports", teleports);
}

void SatelliteDTOList::mapKeys(Keys& keys) {
    // A document that holds only this one list, under the same entry type as the whole fleet's.
    keys("satellites", satellites);
}

void BandDTOList::mapKeys(Keys& keys) {
    keys("bands", bands);
}

void FootprintDTOList::mapKeys(Keys& keys) {
    keys("footprints", footprints);
}

}  // namespace kav::services::kavResourceAccessor::dto
