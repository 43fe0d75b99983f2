/*
 * Decodes a TopoJSON atlas into closed rings for each country and the borders between countries.
 * readArcs turns the quantised arcs into degrees; readCountry has readRing join them into rings,
 * which also notes in each arc the country that uses it. Arcs noted by more than one country are
 * the borders, so these can be picked only when all countries have been read.
 */
#include "bake/sources/atlas.h"

#include <fmt/core.h>
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/errors.h"

namespace bake {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;

/// A stretch of outline, stored once however many countries it bounds.
struct Arc {
    Line points;
    // Indexes into Atlas::countries. As a set, it counts a country once even if its rings use the
    // arc twice.
    std::set<std::size_t> countries;
};

LonLat readPair(element pair) {
    return {double(pair.at(0)), double(pair.at(1))};
}

std::vector<Arc> readArcs(element topology) {
    const LonLat scale = readPair(topology["transform"]["scale"]);
    const LonLat origin = readPair(topology["transform"]["translate"]);
    std::vector<Arc> arcs;
    for (const element steps : array(topology["arcs"])) {
        Line& points = arcs.emplace_back().points;
        // Starts anew for each arc, whose first pair is a position and whose others are steps.
        // With a scale of 0.01 and an origin of -180, the longitudes 100 and 5 become -179 and
        // -178.95.
        LonLat sum;
        for (const element pair : array(steps)) {
            const LonLat step = readPair(pair);
            sum = {sum.lon + step.lon, sum.lat + step.lat};
            points.push_back({origin.lon + sum.lon * scale.lon, origin.lat + sum.lat * scale.lat});
        }
    }
    return arcs;
}

// The same meridian, in the turn that lies nearest to `to`: -179 next to 178 becomes 181.
double nearestTurn(double lon, double to) {
    return lon + 360 * std::round((to - lon) / 360);
}

void extend(Line& ring, LonLat point) {
    if (!ring.empty()) point.lon = nearestTurn(point.lon, ring.back().lon);
    // Arcs that follow each other share an end point, which is kept once. The comparison comes
    // after the turn, so that -180 and 180 count as one.
    if (ring.empty() || point != ring.back()) ring.push_back(point);
}

/// A ring that has gone once round the earth encloses a pole, and is closed by way of it.
void closeOverPole(Line& ring) {
    const LonLat first = ring.front();
    const LonLat last = ring.back();
    // A ring that encloses no pole ends on the longitude where it began; one that does ends 360
    // degrees away.
    if (std::abs(last.lon - first.lon) < 180) return;
    // The first point's hemisphere decides which pole. A southern ring from -180 to 180 goes on to
    // (180, -90), (-180, -90) and its first point.
    const double pole = std::copysign(90, first.lat);
    ring.insert(ring.end(), {{last.lon, pole}, {first.lon, pole}, first});
}

Line readRing(element references, std::vector<Arc>& arcs, std::size_t country) {
    Line ring;
    for (const element reference : array(references)) {
        const auto number = std::int64_t(reference);
        const bool backwards = number < 0;
        // A negative reference is the complement of the index and means the arc backwards: -1 is
        // arc 0, -3 is arc 2.
        const auto index = static_cast<std::size_t>(backwards ? ~number : number);
        if (index >= arcs.size()) throw core::FormatError(fmt::format("The atlas has no arc {}", index));
        arcs[index].countries.insert(country);
        const Line& points = arcs[index].points;
        for (std::size_t i = 0; i < points.size(); ++i) extend(ring, points[backwards ? points.size() - 1 - i : i]);
    }
    if (ring.empty()) throw core::FormatError("The atlas has an empty ring");
    closeOverPole(ring);
    return ring;
}

/// Antarctica is stored as a tiny outline round the pole, with its coast for a hole.
bool isPole(const Line& ring) {
    return std::all_of(ring.begin(), ring.end(), [](LonLat point) { return std::abs(point.lat) > 89.9; });
}

Country readCountry(element geometry, std::vector<Arc>& arcs, std::size_t index) {
    Country country{.name = std::string(std::string_view(geometry["properties"]["name"]))};
    // A missing id is no string either, so it leaves the field empty and throws nothing.
    if (geometry["id"].is_string()) country.id = std::string_view(geometry["id"]);

    const auto addPolygon = [&](element rings) {
        Polygon& polygon = country.polygons.emplace_back();
        // When the pole's outline is left out, the ring after it moves to the front and so becomes
        // the outline. A polygon without rings is removed again.
        for (const element references : array(rings))
            if (Line ring = readRing(references, arcs, index); !isPole(ring)) polygon.push_back(std::move(ring));
        if (polygon.empty()) country.polygons.pop_back();
    };
    if (std::string_view(geometry["type"]) == "Polygon")
        addPolygon(geometry["arcs"]);
    else
        for (const element rings : array(geometry["arcs"])) addPolygon(rings);
    return country;
}

}  // namespace

Atlas readAtlas(std::string_view topoJson) try {
    // Owns the memory that the elements point into, so it must outlive them.
    simdjson::dom::parser parser;
    const element topology = parser.parse(topoJson.data(), topoJson.size());
    std::vector<Arc> arcs = readArcs(topology);

    Atlas atlas;
    for (const element geometry : array(topology["objects"]["countries"]["geometries"]))
        atlas.countries.push_back(readCountry(geometry, arcs, atlas.countries.size()));
    // The points are moved out here, so no ring can be built from the arcs afterwards.
    for (Arc& arc : arcs)
        if (arc.countries.size() > 1) atlas.borders.push_back(std::move(arc.points));
    return atlas;
} catch (const simdjson::simdjson_error& error) {
    throw core::FormatError(fmt::format("The atlas is no TopoJSON of countries: {}", error.what()));
}

}  // namespace bake
