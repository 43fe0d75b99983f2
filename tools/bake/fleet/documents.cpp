/*
 * Turns the fleet into the JSON texts that describe satellites, offices, fibre routes, channels
 * and contours. Small helpers build one entry each, and the public functions gather these into
 * lists and write them out as strings. Entries refer to one another by id, and to assets by
 * addresses made from the same path functions that are public here, so a file has to be stored
 * under the path they give. Keys come out in the order in which they are written, because the JSON
 * type is the ordered one.
 */
#include "bake/fleet/documents.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/fleet/angles.h"
#include "bake/fleet/slug.h"
#include "core/text.h"
#include "sample_server/content_layout.h"

namespace bake::fleet {

namespace {

using Json = nlohmann::ordered_json;

std::string urlOf(const std::string& path) {
    return fmt::format("{}/{}", sample::layout::usualOrigin, path);
}

// An empty text becomes null, so a reader can tell a missing value from a written one.
Json textOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

template <class Items, class Write>
Json listOf(const Items& items, Write write) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const auto& item : items) list.push_back(write(item));
    return list;
}

// Longitude comes first, as GeoJSON wants it. Three decimals are kept: 12.34567 becomes 12.346.
Json pairOf(LonLat place) {
    const auto rounded = [](double degrees) { return std::round(degrees * 1000) / 1000; };
    return {rounded(place.lon), rounded(place.lat)};
}

Json labelAt(LonLat place, const std::string& text) {
    // A contour's marker may lie beyond 180 degrees as its ring does, so a label's longitude is
    // brought back to the turn around 0.
    return {{"coordinates", pairOf({longitudeNear(place.lon, 0), place.lat})}, {"value", text}};
}

// The member pointer chooses which of a teleport's id lists is searched, so one function serves
// both footprints and satellites. No match gives an empty array.
Json teleportsWith(const Fleet& fleet, std::vector<int> Teleport::*ids, int id) {
    Json found = Json::array();
    for (const Teleport& teleport : fleet.teleports)
        if (std::ranges::count(teleport.*ids, id) > 0) found.push_back(teleport.id);
    return found;
}

const char* directionOf(const Position& position) {
    return position.isWest ? "west" : "east";
}

// The first lobe speaks for the whole footprint, and one without lobes counts as steerable. A
// target with radii of 4 and 9 degrees is a spot, since the smaller one decides.
const char* coverageType(const Footprint& footprint) {
    if (footprint.lobes.empty()) return "steerable";
    const Target& target = footprint.lobes.front().target;
    return target.isGlobal() ? "global" : target.isSpot() ? "spot" : "regional";
}

// Without lobes the contour id is null, in step with satellitesDocument, which lists no contour
// file for such a footprint. Without a map the list of images is empty.
Json footprintEntry(const Fleet& fleet, const Satellite& satellite, const Footprint& footprint) {
    const auto image = [&](const char* size, const std::string& path) {
        return Json{{"title", footprint.title()}, {"size", size}, {"url", urlOf(path)}};
    };
    return {
        {"id", footprint.id},
        {"title", footprint.title()},
        {"name", footprint.name},
        {"band", footprint.band->key},
        {"coverage_type", coverageType(footprint)},
        {"label_eirp", "dBW"},
        {"label_elevation", false},
        {"satellite_id", satellite.id},
        {"geo_json_id", footprint.lobes.empty() ? Json() : Json(footprint.id)},
        {"teleport_ids", teleportsWith(fleet, &Teleport::footprintIds, footprint.id)},
        {"images", footprint.hasMap
                       ? Json{image("thumbnail", thumbnailPath(footprint)), image("high", mapPath(footprint))}
                       : Json::array()},
        {"feature", footprint.feature},
    };
}

Json bandEntry(size_t id, const Satellite& satellite, const Band& band, int beams) {
    // Seeding with the satellite and band gives the same figures on every run, whatever else is in
    // the fleet.
    Dice dice(satellite.name + std::string(band.key));
    // Each beam gets an even number from 8 to 16. Three beams at 12 make 36 transponders, which
    // for the Ka band is shown as 36 * 3 / 2 = 54 Gbit/s. That band is recognised by its address,
    // so a copy of it passed in here would get an empty text instead.
    const int transponders = beams * (8 + 2 * dice.below(5));
    return {
        {"id", id},
        {"name", band.key},
        {"title", fmt::format("{}-band", band.name)},
        {"polarization", band.polarization},
        {"uplink_frequencies", band.uplink},
        {"downlink_frequencies", band.downlink},
        {"transponders", std::to_string(transponders)},
        {"satellite_id", satellite.id},
        {"hts", &band == kaBand ? fmt::format("{} Gbit/s", transponders * 3 / 2) : ""},
    };
}

// Lists each region once, in the order of first appearance: Europe, Africa, Europe gives two
// entries.
Json coverageAreas(const Satellite& satellite) {
    Json areas = Json::array();
    for (const Footprint& footprint : satellite.footprints) {
        const Json area = {{"name", slugOf(footprint.region)}, {"title", footprint.region}};
        if (std::find(areas.begin(), areas.end(), area) == areas.end()) areas.push_back(area);
    }
    return areas;
}

// The band ids are passed in because they are numbered across all satellites by the caller. The
// launch date must begin with a four-digit year, as its first four characters go into the text for
// a planned launch. Without a second position both of its fields are null.
Json satelliteEntry(const Fleet& fleet, const Satellite& satellite, const Json& bandIds) {
    const auto& secondary = satellite.secondaryPosition;
    return {
        {"id", satellite.id},
        {"name", satellite.name},
        {"title", satellite.name},
        {"launch_date", satellite.launchDate},
        {"launch_date_text", satellite.isLaunched ? "" : "Planned for " + satellite.launchDate.substr(0, 4)},
        {"launch_vehicle", satellite.launchVehicle},
        {"manufacturer", satellite.manufacturer},
        {"orbital_position", satellite.position.degrees},
        {"orbital_position_direction", directionOf(satellite.position)},
        {"secondary_orbital_position", secondary ? Json(secondary->degrees) : Json()},
        {"secondary_orbital_position_direction", secondary ? Json(directionOf(*secondary)) : Json()},
        {"show_as_expected_position", !satellite.isLaunched},
        {"design_life", satellite.designLife},
        {"commercialized", satellite.isLaunched},
        {"coverage_areas", coverageAreas(satellite)},
        {"deleted", false},
        {"description", textOrNull(satellite.description)},
        {"footprint_ids", listOf(satellite.footprints, [](const Footprint& footprint) { return footprint.id; })},
        {"teleport_ids", teleportsWith(fleet, &Teleport::satelliteIds, satellite.id)},
        {"band_ids", bandIds},
    };
}

/// In the little markup that the teleport panel understands.
std::string markedUpDescription(const Teleport& teleport) {
    // Without a description the facts are left out too. Otherwise the separator closes one list
    // item and opens the next, so the outer text needs to supply just the first opening and the
    // last closing.
    if (teleport.description.empty()) return "";
    return fmt::format(R"({}<BR \><BR \><ul><li> {}</li></ul>)", teleport.description,
                       core::join(teleport.facts, R"(</li><BR \><li> )"));
}

Json teleportEntry(const Teleport& teleport) {
    return {
        {"id", teleport.id},
        {"name", teleport.name},
        {"latitude", teleport.place.lat},
        {"longitude", teleport.place.lon},
        {"address", teleport.address},
        {"status", teleport.status},
        {"type", "teleport"},
        {"feature", teleport.feature},
        {"description", markedUpDescription(teleport)},
        {"plain_description", teleport.description},
        {"footprint_ids", teleport.footprintIds},
        {"satellite_ids", teleport.satelliteIds},
    };
}

// Unlike a teleport's, an office's coordinates are written as text. The address appears twice,
// once with a line for each part and once on a single line.
Json officeEntry(const Office& office) {
    return {
        {"name", slugOf(office.title)},
        {"title", office.title},
        {"google_address", core::join(office.address, "\n")},
        {"latitude", fmt::format("{}", office.place.lat)},
        {"longitude", fmt::format("{}", office.place.lon)},
        {"address", core::join(office.address, ", ")},
        {"phone", office.phone},
        {"fax", textOrNull(office.fax)},
    };
}

/// A GeoJSON feature in the making.
struct Feature {
    // Each contour becomes a polygon of its own, and `filled` names some of them by their place in
    // this list. The two must grow together for those places to stay right.
    Json polygons = Json::array();
    Json filled = Json::array();

    void add(const Contour& contour, bool isFilled, double shift) {
        // The size is the coming polygon's index only as long as this runs before the polygon is
        // added. After a first lobe with three contours, the edge of the second is noted as "3".
        if (isFilled) filled.push_back({{"index", std::to_string(polygons.size())}});
        const auto shifted = [&](LonLat place) { return pairOf({place.lon + shift, place.lat}); };
        // The explicit array adds the level that GeoJSON expects between a polygon and its points:
        // a list of rings, here with a single one. Longitudes beyond 180 are kept, so the ring
        // stays in one piece.
        polygons.push_back(Json::array({listOf(contour.ring, shifted)}));
    }

    Json entry(const std::string& name) const {
        return {
            {"type", "Feature"},
            {"properties", {{"name", name}, {"largest_footprint", filled}}},
            {"geometry", {{"type", "MultiPolygon"}, {"coordinates", polygons}}},
        };
    }
};

}  // namespace

// The name alone tells footprints apart here, so two with the same name would share one file.
std::string contoursPath(const Footprint& footprint) {
    return fmt::format("{}/contours/{}.json", sample::layout::assets, footprint.name);
}

std::string mapPath(const Footprint& footprint) {
    // As on a real asset server, not every map is kept as a JPEG: the others are fetched through "/to_jpg".
    const bool isPng = footprint.lobes.size() > 1;
    return fmt::format("{}/maps/{}.{}", sample::layout::assets, footprint.name, isPng ? "png" : "jpg");
}

std::string thumbnailPath(const Footprint& footprint) {
    return fmt::format("{}/maps/{}-thumbnail.jpg", sample::layout::assets, footprint.name);
}

// Channels whose names give the same slug share a logo.
std::string logoPath(const Channel& channel) {
    return fmt::format("{}/logos/{}.png", sample::layout::assets, slugOf(channel.name()));
}

std::string satellitesDocument(const Fleet& fleet) {
    Json geoJsons = Json::array();
    Json footprints = Json::array();
    Json satellites = Json::array();
    Json bandEntries = Json::array();
    for (const Satellite& satellite : fleet.satellites) {
        for (const Footprint& footprint : satellite.footprints) {
            footprints.push_back(footprintEntry(fleet, satellite, footprint));
            // A footprint without lobes is still listed above, but has no contours to point to.
            if (footprint.lobes.empty()) continue;
            geoJsons.push_back(
                {{"id", footprint.id}, {"name", footprint.name}, {"url", urlOf(contoursPath(footprint))}});
        }
        Json bandIds = Json::array();
        for (const Band& band : bands) {
            // Bands are matched by address, so a footprint has to point into `bands` itself. Its
            // count of footprints stands for the number of beams.
            const auto beams = static_cast<int>(std::ranges::count(satellite.footprints, &band, &Footprint::band));
            if (beams == 0) continue;
            // Ids start at 1 and run on through all satellites: if the first has two bands, the
            // second begins with 3. The id must be taken before the entry is added.
            const size_t id = bandEntries.size() + 1;
            bandIds.push_back(id);
            bandEntries.push_back(bandEntry(id, satellite, band, beams));
        }
        satellites.push_back(satelliteEntry(fleet, satellite, bandIds));
    }
    return Json{{"geo_jsons", geoJsons},
                {"footprints", footprints},
                {"satellites_tree", satellites},
                {"bands", bandEntries},
                {"teleports", listOf(fleet.teleports, teleportEntry)}}
        .dump();
}

std::string officesDocument(const Fleet& fleet) {
    return Json{{"offices", listOf(fleet.offices, officeEntry)}}.dump();
}

std::string connectionsDocument(const Fleet& fleet) {
    // The label sits on the middle point of the path, the third of four or five. A route therefore
    // needs at least one point.
    const auto label = [](const FibreRoute& route) { return labelAt(route.path[route.path.size() / 2], route.name); };
    const auto path = [](const FibreRoute& route) { return Json{{"coordinates", listOf(route.path, pairOf)}}; };
    return Json{{"labels", listOf(fleet.fibre, label)}, {"paths", listOf(fleet.fibre, path)}}.dump();
}

std::string channelsDocument(const Fleet& fleet, const Satellite& satellite) {
    const auto entry = [&](size_t index) {
        // A satellite holds indices into the fleet's channels, which must be below their number.
        const Channel& channel = fleet.channels[index];
        return Json{{"logo_url", urlOf(logoPath(channel))}, {"name", channel.name()}};
    };
    return Json{{"channels", listOf(satellite.channels, entry)}}.dump();
}

// Every lobe needs at least one contour, as its first is taken for the edge. The edges alone are
// marked as filled.
std::string contoursDocument(const Footprint& footprint) {
    Json labels = Json::array();
    Json markers = Json::array();
    Feature drawn;
    Feature repeated;
    for (const Lobe& lobe : footprint.lobes) {
        const Contour& edge = lobe.contours.front();
        labels.push_back(labelAt(lobe.target.centre, core::toUpper(lobe.target.label)));
        for (const Contour& contour : lobe.contours) {
            drawn.add(contour, &contour == &edge, 0);
            // On the globe a spot has room for its title and one level.
            if (&contour == &edge || !lobe.target.isSpot())
                markers.push_back(labelAt(contour.marker, std::to_string(contour.level)));
        }
        // An edge that runs past 180 degrees is added again a full turn away, so that it also
        // shows at the other side of a flat map: one from 170 to 195 is repeated from -190 to
        // -165. The first point beyond decides the direction, and inner contours are not repeated.
        const auto beyond = std::ranges::find_if(edge.ring, [](LonLat place) { return std::abs(place.lon) > 180; });
        if (beyond != edge.ring.end()) repeated.add(edge, true, beyond->lon > 0 ? -360 : 360);
    }

    Json features = Json::array({drawn.entry(footprint.name)});
    // The copies form a second feature under the same name, left out when no edge needed one.
    if (!repeated.polygons.empty()) features.push_back(repeated.entry(footprint.name));
    return Json{{"type", "FeatureCollection"}, {"labels", labels}, {"signal_marker", markers}, {"features", features}}
        .dump();
}

}  // namespace bake::fleet
