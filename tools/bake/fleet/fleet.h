#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bake/fleet/band.h"
#include "bake/fleet/beam.h"

/// The sample fleet, in full.
namespace bake::fleet {

/// A place on the arc.
struct Position {
    std::string degrees;  ///< As written, without a sign.
    bool isWest = false;
    double longitude = 0;

    /// "16°E"
    std::string text() const { return degrees + (isWest ? "°W" : "°E"); }
};

struct Footprint {
    int id = 0;
    std::string name;  ///< Unique in the fleet, and fit for a file and a URL.
    std::string region;
    const Band* band = nullptr;
    std::string feature = "video_and_ip";
    bool hasMap = true;
    std::vector<Lobe> lobes;  ///< None when it has no contours.

    /// "Europe Ku-band"
    std::string title() const { return region + " " + std::string(band->name) + "-band"; }
};

struct Satellite {
    int id = 0;
    std::string name;
    Position position;
    std::optional<Position> secondaryPosition;
    std::string launchDate;  ///< YYYYMMDD
    bool isLaunched = true;
    int designLife = 0;
    std::string manufacturer;
    std::string launchVehicle;
    std::vector<Footprint> footprints;
    std::string description;
    std::vector<size_t> channels;  ///< Indices into the fleet's.
};

struct Teleport {
    int id = 0;
    std::string name;
    LonLat place;
    std::string status;
    std::string feature;
    std::string address;
    std::string description;
    std::vector<std::string> facts;  ///< Listed under the description.
    std::vector<int> satelliteIds;
    std::vector<int> footprintIds;
};

struct Office {
    std::string title;
    LonLat place;
    std::vector<std::string> address;
    std::string phone;
    std::string fax;  ///< May be empty.
};

struct FibreRoute {
    std::string name;
    std::vector<LonLat> path;
};

struct Channel {
    std::string broadcaster;
    std::string theme;
    std::string emblem;
    std::uint32_t lightColour = 0;  ///< 0xRRGGBB
    std::uint32_t darkColour = 0;

    std::string name() const { return broadcaster + " " + theme; }
};

struct Fleet {
    std::vector<Satellite> satellites;
    std::vector<Teleport> teleports;
    std::vector<Office> offices;
    std::vector<FibreRoute> fibre;
    std::vector<Channel> channels;
};

/// Expands the hand-written description in that folder, the same way each time.
/// Throws FormatError, naming the file and the line, for what does not read or cannot be.
Fleet readFleet(const std::string& folder);

}  // namespace bake::fleet
