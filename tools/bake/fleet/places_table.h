#pragma once

#include <string>
#include <vector>

#include "bake/sources/cities.h"

namespace bake::fleet {

/// What the sample geocoder knows: a line for each city, in the order given, with its country, the country's code, its
/// latitude and longitude, and the other names that the hand-written table at `otherNamesPath` gives it, parted by ",".
/// Throws FormatError, naming the line, for a city of that table that is not among `cities`.
std::string placesTable(const std::vector<City>& cities, const std::string& otherNamesPath);

}  // namespace bake::fleet
