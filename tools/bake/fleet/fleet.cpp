/*
 * Expands hand-written tables into a Fleet. A Reader goes through six tables in a fixed order, and
 * its row handlers append to the fleet while keeping regions and sites by name for later rows to
 * look up. A satellite's row yields footprints with cast lobes and, where it carries television,
 * picked channels. Teleports are then matched with the satellites on their arc, and fibre routes
 * join named sites. The dice start from satellite and footprint names, so renaming one can change
 * what is rolled for it.
 */
#include "bake/fleet/fleet.h"

#include <fmt/core.h>

#include <map>
#include <numeric>
#include <set>

#include "bake/fleet/angles.h"
#include "bake/fleet/slug.h"
#include "bake/fleet/sphere.h"
#include "bake/fleet/table.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"

namespace bake::fleet {

namespace {

// The tables write latitude first but LonLat takes longitude first: "48.1 11.6" becomes {11.6,
// 48.1}.
LonLat readPlace(std::string_view cell) {
    const auto numbers = numbersOf(cell, 2);
    return {numbers[1], numbers[0]};
}

// Keeps the figure as written for display and a signed longitude for sums: "30.5W" gives "30.5"
// and -30.5. Empty text has neither letter and throws.
Position readPosition(const std::string& text) {
    if (!text.ends_with('E') && !text.ends_with('W'))
        throw core::FormatError(fmt::format("the position \"{}\" is neither E nor W", text));
    Position position{.degrees = text.substr(0, text.size() - 1), .isWest = text.ends_with('W')};
    position.longitude = core::parse<double>(position.degrees) * (position.isWest ? -1 : 1);
    return position;
}

const Band* findBand(std::string_view name) {
    for (const Band& band : bands)
        if (band.name == name) return &band;
    return nullptr;
}

/// The same power on less ground is a stronger signal, and newer satellites have more of it.
int edgeLevel(const Band& band, const Target& target, const Satellite& satellite) {
    const int focus = target.isGlobal() ? -6 : target.isSpot() ? 3 : 0;
    // Dates compare as text because the year comes first: "20131231" sorts before "2014",
    // "20140101" after it. A global beam of a 2012 satellite thus ends up 7 below the band's
    // level, a spot beam of a 2022 one 4 above.
    const int age = satellite.launchDate < "2014" ? -1 : satellite.launchDate >= "2022" ? 1 : 0;
    return band.edgeLevel + focus + age;
}

// The default feature "video_and_ip" counts as video too, "ip" alone does not. The footprints must
// be filled in before this is asked.
bool carriesTelevision(const Satellite& satellite) {
    return satellite.isLaunched && std::ranges::any_of(satellite.footprints, [](const Footprint& footprint) {
               return footprint.band == kuBand && core::contains(footprint.feature, "video");
           });
}

/// Reads the tables in an order in which each refers only to those before it.
class Reader {
public:
    Fleet read(const std::string& folder) && {
        const auto table = [&](const char* name, std::vector<std::string> columns, void (Reader::*add)(const Row&)) {
            readTable(folder + "/" + name, std::move(columns), [&](const Row& row) { (this->*add)(row); });
        };
        // Satellites aim at regions and pick from channels, teleports search the satellites, and
        // fibre routes look up teleports and offices.
        table("regions.txt", {"region", "label", "latitude longitude", "shape"}, &Reader::addTarget);
        table("channels.txt", {"broadcaster", "emblem", "colours", "themes"}, &Reader::addBroadcaster);
        table("satellites.txt",
              {"name", "position", "launch", "design life", "manufacturer", "launch vehicle", "beams", "description"},
              &Reader::addSatellite);
        table("teleports.txt",
              {"name", "latitude longitude", "status", "feature", "arc", "bands", "address", "description"},
              &Reader::addTeleport);
        table("offices.txt", {"title", "latitude longitude", "postal address", "phone", "fax"}, &Reader::addOffice);
        table("fibre.txt", {"route", "stops"}, &Reader::addFibreRoute);
        return std::move(_fleet);
    }

private:
    void addTarget(const Row& row) {
        // A blank region cell carries on the region of the row above, so that a region can have
        // several targets.
        if (!row["region"].empty()) _lastRegion = row["region"];
        const auto shape = numbersOf(row["shape"], 3);
        _regions[_lastRegion].push_back({row["label"].empty() ? _lastRegion : row["label"],
                                         readPlace(row["latitude longitude"]), shape[0], shape[1], shape[2]});
    }

    void addBroadcaster(const Row& row) {
        const auto colours = itemsOf(row["colours"], ' ');
        const auto colour = [&](size_t i) {
            return static_cast<std::uint32_t>(std::stoul(colours.at(i), nullptr, 16));
        };
        // Satellites hold indices into this list, so its order must not change once they are read.
        for (const auto& theme : itemsOf(row["themes"], ','))
            _fleet.channels.push_back({row["broadcaster"], theme, row["emblem"], colour(0), colour(1)});
    }

    void addSatellite(const Row& row) {
        const auto positions = itemsOf(row["position"], ' ');
        const std::string& launch = row["launch"];
        // A dash marks a full date and so a satellite that is up: "2015-03-07" becomes "20150307".
        // A bare year is a launch to come: "2027" becomes "20271231", the year's last day.
        const bool isLaunched = core::contains(launch, "-");
        Satellite satellite{
            .id = static_cast<int>(_fleet.satellites.size()) + 1,
            .name = row["name"],
            .position = readPosition(positions.at(0)),
            .launchDate = isLaunched ? core::replaceAll(launch, "-", "") : launch + "1231",
            .isLaunched = isLaunched,
            .designLife = core::parse<int>(row["design life"]),
            .manufacturer = row["manufacturer"],
            .launchVehicle = row["launch vehicle"],
            .description = row["description"],
        };
        if (positions.size() > 1) satellite.secondaryPosition = readPosition(positions[1]);
        // Name, position and launch date must be set by now, since readFootprint names, aims and
        // weighs the beam by them.
        for (const auto& beam : itemsOf(row["beams"], ','))
            satellite.footprints.push_back(readFootprint(beam, satellite));
        if (carriesTelevision(satellite)) satellite.channels = pickChannels(satellite.name);
        _fleet.satellites.push_back(std::move(satellite));
    }

    Footprint readFootprint(const std::string& beam, const Satellite& satellite) {
        const auto words = itemsOf(beam, ' ');
        // The band splits the beam: words before it are the region, words after it notes. "North
        // America Ku ip" has the region "North America" and the note "ip".
        const auto band = std::ranges::find_if(words, findBand);
        if (band == words.end()) throw core::FormatError(fmt::format("the beam \"{}\" has no band", beam));

        Footprint footprint{.region = core::join({words.begin(), band}, " "), .band = findBand(*band)};
        footprint.name = slugOf(fmt::format("{} {} {}", satellite.name, footprint.region, *band));
        if (!_footprintNames.insert(footprint.name).second) throw core::FormatError(footprint.name + " comes twice");
        // The set has just grown by this name, so its size numbers the footprints from 1 across
        // the whole fleet.
        footprint.id = static_cast<int>(_footprintNames.size());

        std::set<std::string> notes(band + 1, words.end());
        const bool isDrawn = !notes.erase("undrawn");
        // The erase has to come first: were `isDrawn` tested before it, an undrawn beam's
        // "unmapped" would stay among the notes and be refused below.
        footprint.hasMap = !notes.erase("unmapped") && isDrawn;
        for (const char* feature : {"video", "ip"})
            if (notes.erase(feature)) footprint.feature = feature;
        if (!notes.empty()) throw core::FormatError(fmt::format("\"{}\" says nothing of a beam", *notes.begin()));

        if (isDrawn) footprint.lobes = castLobes(footprint, satellite);
        return footprint;
    }

    std::vector<Lobe> castLobes(const Footprint& footprint, const Satellite& satellite) {
        const double longitude = satellite.position.longitude;
        // A global beam aims along the satellite's own longitude and needs no row in the table.
        // Indexing `_regions` with an unknown name yields an empty list, which the check below
        // turns into an error.
        const auto targets =
            footprint.region == "Global" ? std::vector{Target::global(longitude)} : _regions[footprint.region];
        if (targets.empty()) throw core::FormatError(fmt::format("there is no region \"{}\"", footprint.region));

        Dice dice(footprint.name);
        std::vector<Lobe> lobes;
        for (const Target& target : targets)
            lobes.push_back(castBeam(longitude, target, edgeLevel(*footprint.band, target, satellite), dice));
        return lobes;
    }

    // Draws without repeats by erasing each pick from the indices left. It wants 8 to 25 channels
    // and stops early when the fleet has fewer.
    std::vector<size_t> pickChannels(const std::string& satelliteName) const {
        Dice dice(satelliteName);
        std::vector<size_t> left(_fleet.channels.size());
        std::iota(left.begin(), left.end(), 0);
        std::vector<size_t> picked;
        for (int wanted = 8 + dice.below(18); wanted > 0 && !left.empty(); --wanted) {
            const auto pick = left.begin() + dice.below(static_cast<int>(left.size()));
            picked.push_back(*pick);
            left.erase(pick);
        }
        return picked;
    }

    void addTeleport(const Row& row) {
        Teleport teleport{
            .id = static_cast<int>(_fleet.teleports.size()) + 1,
            .name = row["name"],
            .place = readPlace(row["latitude longitude"]),
            .status = row["status"],
            .feature = row["feature"],
            .address = row["address"],
            .description = row["description"],
        };
        const auto arc = itemsOf(row["arc"], ' ');
        const Position west = readPosition(arc.at(0));
        const Position east = readPosition(arc.at(1));
        const auto bandNames = itemsOf(row["bands"], ' ');
        // Counts degrees eastwards from the west end, so an arc may cross the 180° meridian. From
        // 170E to 170W the east end lies at -170 - 170 + 360 = 20; a satellite at 175W lies at 15,
        // inside, and one at 160E at 350, outside.
        const auto along = [&](const Position& position) {
            return std::fmod(position.longitude - west.longitude + 360, 360);
        };
        for (const Satellite& satellite : _fleet.satellites)
            if (satellite.isLaunched && along(satellite.position) <= along(east))
                connect(teleport, satellite, bandNames);

        teleport.facts = {
            fmt::format("{} satellites from {} to {}", teleport.satelliteIds.size(), west.text(), east.text()),
            "Bands: " + core::join(bandNames, ", "),
        };
        _sites[teleport.name] = teleport.place;
        _fleet.teleports.push_back(std::move(teleport));
    }

    // A launched satellite on the arc must be visible: one too low throws even if it shares no
    // band or service. It is listed only if at least one footprint matches.
    static void connect(Teleport& teleport, const Satellite& satellite, const std::vector<std::string>& bandNames) {
        if (elevation(teleport.place, satellite.position.longitude) < lowestElevation)
            throw core::FormatError(fmt::format("{} cannot see {}", teleport.name, satellite.name));

        const size_t before = teleport.footprintIds.size();
        for (const Footprint& footprint : satellite.footprints) {
            // Testing both ways lets "video" meet "video_and_ip" whichever side has the wider one,
            // while "video" and "ip" stay apart.
            const bool sharesService = core::contains(teleport.feature, footprint.feature) ||
                                       core::contains(footprint.feature, teleport.feature);
            if (sharesService && std::ranges::count(bandNames, footprint.band->name) > 0)
                teleport.footprintIds.push_back(footprint.id);
        }
        if (teleport.footprintIds.size() > before) teleport.satelliteIds.push_back(satellite.id);
    }

    void addOffice(const Row& row) {
        _fleet.offices.push_back({row["title"], readPlace(row["latitude longitude"]),
                                  itemsOf(row["postal address"], ';'), row["phone"], row["fax"]});
        _sites[row["title"]] = _fleet.offices.back().place;
    }

    void addFibreRoute(const Row& row) {
        std::vector<LonLat> stops;
        // A stop that names no teleport or office is read as a "latitude longitude" pair.
        for (const auto& stop : itemsOf(row["stops"], ','))
            stops.push_back(_sites.contains(stop) ? _sites[stop] : readPlace(stop));
        if (stops.size() < 2) throw core::FormatError("a route needs two stops");
        _fleet.fibre.push_back({row["route"], alongGreatCircles(stops)});
    }

    Fleet _fleet;
    std::map<std::string, std::vector<Target>> _regions;
    std::string _lastRegion;
    std::set<std::string> _footprintNames;
    std::map<std::string, LonLat> _sites;
};

}  // namespace

Fleet readFleet(const std::string& folder) {
    return Reader().read(folder);
}

}  // namespace bake::fleet
