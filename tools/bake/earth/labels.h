#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/sources/atlas.h"
#include "bake/sources/cities.h"

namespace bake {

/// The population from which a city that is no capital may be named.
constexpr std::int64_t smallestCity = 100'000;

/// A line of the country table or the city table.
struct Label {
    std::string name;
    LonLat position;

    /// Chooses the zoom level from which the globe shows the name. For a country it is the mainland's width in degrees,
    /// or less where the name only has room from nearer; for a city it is a rank on the same scale.
    double width = 0;

    bool textOnLeft = false;
};

struct Labels {
    std::vector<Label> countries;
    std::vector<Label> cities;
};

/// Names as many countries and cities as have room, so that no two names meet at any zoom level.
Labels chooseLabels(const std::vector<Country>& countries, std::vector<City> cities);

/// The content of a table: a header, then name, longitude, latitude, width and display mode, parted by tabs.
std::string labelTable(const std::vector<Label>& labels);

}  // namespace bake
