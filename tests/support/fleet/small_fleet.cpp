/*
 * Builds a fixed set of linked model objects: satellites that own their footprints, orbital
 * positions that point to the same satellites, and teleports that refer to both by id. The
 * constructor fills in the satellites first, because later steps look satellites and footprints up
 * by name. The ids tie the parts together, so a changed footprint id has to be changed in the
 * geometries and the teleports too.
 */
#include "support/fleet/small_fleet.h"

#include "core/errors.h"
#include "core/text.h"

namespace support {

using namespace kav::model;

namespace {

// Returns the first entity whose name matches exactly, so "europe" does not find "europe tv".
// Names must be unique within a list, or the later entity can't be reached.
template <class List>
auto named(const List& entities, const std::string& name) {
    for (const auto& entity : entities)
        if (entity->name == name) return entity;
    throw core::ArgumentError("The fleet has no " + name);
}

// Derives the title and the resource addresses from the name and id: "europe tv" with id 22 gets
// the title "Europe tv" and addresses that end in 22.json, 22_small.jpg and 22.jpg.
FootprintInfoPtr makeFootprint(int id, const std::string& name, const char* band, OptionalText feature = {}) {
    const std::string address = "https://assets.example/" + std::to_string(id);
    auto footprint = std::make_shared<FootprintInfo>();
    footprint->id = id;
    footprint->name = name;
    footprint->title = core::toUpper(name.substr(0, 1)) + name.substr(1);
    footprint->band = band;
    footprint->feature = std::move(feature);
    footprint->geojson = FootprintResource{name, address + ".json"};
    footprint->thumbnail = FootprintImage{{name, address + "_small.jpg"}, "thumbnail"};
    footprint->image = FootprintImage{{name, address + ".jpg"}, "high"};
    return footprint;
}

// A negative longitude means west, and the position itself is kept as text without a sign: -30
// becomes "30" and west, 13 becomes "13" and east. Zero would count as east. The year "2010" gives
// the launch date "20100301".
SatellitePtr makeSatellite(int id, int longitude, const std::string& year, const std::vector<std::string>& bands,
                           std::vector<FootprintInfoPtr> footprints) {
    auto satellite = std::make_shared<Satellite>();
    satellite->id = id;
    satellite->name = satellite->title = "KAV-" + std::to_string(id);
    satellite->orbital_position = std::to_string(std::abs(longitude));
    satellite->orbital_position_direction =
        longitude < 0 ? Satellite::LongitudeDirection::west : Satellite::LongitudeDirection::east;
    satellite->launch_date = year + "0301";
    satellite->launch_date_text = "March " + year;
    satellite->commercialized = true;
    // The band "Ku" gets the name "ku", which is the spelling that the footprints use, and the
    // title "Ku-band".
    for (const std::string& band : bands)
        satellite->bands.push_back({.name = core::toLower(band), .title = band + "-band"});
    satellite->footprints = std::move(footprints);
    // Nothing is deserialized here, so the hook is called by hand, and last, when all the fields
    // are filled in.
    satellite->onDeserialized();
    return satellite;
}

// Takes the satellite ids before the footprint ids, while the fields below are in the opposite
// order. Both are lists of int, so the compiler would not notice a swap.
TeleportPtr makeTeleport(int id, const char* name, Coordinate place, const char* status, OptionalText feature,
                         std::vector<int> satelliteIds, std::vector<int> footprintIds) {
    return std::make_shared<Teleport>(TeleportFields{.id = id,
                                                     .name = name,
                                                     .latitude = place.latitude,
                                                     .longitude = place.longitude,
                                                     .status = status,
                                                     .feature = std::move(feature),
                                                     .footprint_ids = std::move(footprintIds),
                                                     .satellite_ids = std::move(satelliteIds)});
}

// Takes the longitude before the latitude, both as text, in the same order as the coordinates
// elsewhere in the fleet.
OfficePtr makeOffice(const char* name, const char* longitude, const char* latitude, const char* address) {
    auto office = std::make_shared<Office>();
    office->name = office->title = name;
    office->longitude = longitude;
    office->latitude = latitude;
    office->address = office->google_address = address;
    return office;
}

}  // namespace

FootprintPtr boxFootprint(const std::string& title, float west, float south, float east, float north) {
    KAVFeature feature;
    feature.properties.largest_footprint = {{"0"}};
    // The ring runs south-west, south-east, north-east, north-west and repeats its first corner to
    // close.
    feature.geometry.polygons = {Polygon({{west, south}, {east, south}, {east, north}, {west, north}, {west, south}})};
    // For the box -10, 35, 30, 60 the centre is (10, 47.5). The label goes there, and the signal
    // marker goes to (-10, 47.5), the middle of the western edge.
    const Coordinate centre((west + east) / 2, (south + north) / 2);
    return std::make_shared<Footprint>(Footprint{
        .labels = {{centre, title}}, .signal_marker = {{{west, centre.latitude}, "48"}}, .features = {feature}});
}

SmallFleet::SmallFleet() {
    // The satellites are in the order of their names as text, with KAV-10 before KAV-2; by number
    // KAV-10 would come last.
    satellites = std::make_shared<Satellites>(Satellites::List{
        makeSatellite(10, -30, "2010", {"C", "Ku"},
                      {makeFootprint(101, "atlantic", "c", "ip"), makeFootprint(102, "americas", "ku", "ip video")}),
        makeSatellite(2, 13, "2018", {"Ku", "Ka"},
                      {makeFootprint(21, "europe", "ku", "ip video"), makeFootprint(22, "europe tv", "ku", "video"),
                       makeFootprint(23, "alps", "ka", "ip"), makeFootprint(24, "africa", "c")}),
        makeSatellite(3, 13, "2005", {"Ku"}, {makeFootprint(31, "wide", "ku"), makeFootprint(32, "lost", "ku")}),
        makeSatellite(7, 70, "2099", {}, {}),
    });
    // Two footprints lack a geometry in different ways. "africa" (24) has no GeoJSON resource at
    // all, while "lost" (32) keeps its resource but has no entry in the map below, so a request
    // for it yields null.
    footprint("africa")->geojson.reset();
    geometries = {
        {101, boxFootprint("Atlantic", -80, -20, 0, 60)}, {102, boxFootprint("Americas", -100, -30, -40, 50)},
        {21, boxFootprint("Europe", -10, 35, 30, 60)},    {22, boxFootprint("Europe tv", -10, 35, 30, 60)},
        {23, boxFootprint("Alps", 5, 43, 15, 49)},        {31, boxFootprint("Wide", -20, 20, 50, 65)},
    };

    const auto position = [](OrbitalPosition::List at) { return std::make_shared<OrbitalPosition>(std::move(at)); };
    // KAV-2 and KAV-3 are both at 13°E and share one position, so four satellites make three
    // positions, from west to east. A new satellite needs an entry here as well, or positionOf()
    // returns null for it.
    orbitalPositions = std::make_shared<OrbitalPositions>(
        OrbitalPositions::List{position({satellite("KAV-10")}), position({satellite("KAV-2"), satellite("KAV-3")}),
                               position({satellite("KAV-7")})});

    // The last two lists are satellite ids and then footprint ids: Miami sees satellites 10 and 3,
    // and of the latter only footprint 31.
    teleports = std::make_shared<Teleports>(Teleports::List{
        makeTeleport(1, "Turin", {8, 45}, "third_party", "ip", {2, 3}, {21, 22, 23, 24, 31, 32}),
        makeTeleport(2, "Athens", {24, 38}, "owned", "ip video", {2}, {21, 22}),
        makeTeleport(3, "Cologne", {7, 51}, "owned", "video", {2}, {21}),
        makeTeleport(4, "Miami", {-80, 26}, "owned", {}, {10, 3}, {101, 102, 31}),
    });
    offices = std::make_shared<Offices>(Offices::List{makeOffice("Paris", "2", "49", "1 rue de l'Étoile"),
                                                      makeOffice("Dubai", "55", "25", "2 Creek Road")});
    // The path starts and ends at the coordinates of Turin and Athens above. They are repeated
    // here as text, longitude first, so a teleport that moves must be moved here too.
    connectionsJson = R"({"labels": [{"coordinates": [8, 45], "value": "Turin"}],
                          "paths": [{"coordinates": [[8, 45], [16, 41], [24, 38]]}]})";
}

SatellitePtr SmallFleet::satellite(const std::string& name) const {
    return named(*satellites, name);
}

FootprintInfoPtr SmallFleet::footprint(const std::string& name) const {
    // Footprints are searched across all satellites together, so their names have to be unique in
    // the whole fleet, not just within one satellite.
    std::vector<FootprintInfoPtr> all;
    for (const SatellitePtr& owner : *satellites)
        all.insert(all.end(), owner->footprints.begin(), owner->footprints.end());
    return named(all, name);
}

TeleportPtr SmallFleet::teleport(const std::string& name) const {
    return named(*teleports, name);
}

OfficePtr SmallFleet::office(const std::string& name) const {
    return named(*offices, name);
}

OrbitalPositionPtr SmallFleet::positionOf(const std::string& satelliteName) const {
    // An unknown name throws from satellite() as soon as there is a position to check. Null means
    // that the satellite exists but no position holds it, or that there are no positions.
    for (const OrbitalPositionPtr& position : *orbitalPositions)
        if (position->IndexOf(satellite(satelliteName)) >= 0) return position;
    return nullptr;
}

}  // namespace support
