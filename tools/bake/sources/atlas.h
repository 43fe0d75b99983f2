#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sources/lon_lat.h"

namespace bake {

using Line = std::vector<LonLat>;

/// One piece of land: its outline, then its holes. Each ring ends on its first point.
/// Longitudes never jump, so a ring over the 180° meridian runs on beyond ±180.
using Polygon = std::vector<Line>;

struct Country {
    std::string name;  ///< In English, some abbreviated ("Dem. Rep. Congo").
    std::string id;    ///< ISO 3166, three digits; empty for a territory that has none.
    std::vector<Polygon> polygons;
};

/// Natural Earth's countries.
struct Atlas {
    std::vector<Country> countries;
    std::vector<Line> borders;  ///< Every line between two countries, once; coasts are not among them.
};

/// Reads a quantised TopoJSON document with an object "countries". Throws FormatError for anything else.
Atlas readAtlas(std::string_view topoJson);

}  // namespace bake
