#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sources/lon_lat.h"

namespace bake {

/// A populated place of GeoNames.
struct City {
    std::string name;
    std::string countryCode;  ///< ISO 3166, two letters.
    std::string featureCode;  ///< "PPLC" for a capital, "PPLA" for a region's seat, "PPLX" for a district, ...
    std::int64_t population = 0;
    LonLat position;

    bool isCapital() const { return featureCode == "PPLC"; }
    bool isDistrict() const { return featureCode == "PPLX"; }
};

/// The places in the content of cities.pbf that are capitals or have at least that many people, the most populous
/// first. Throws FormatError when it is damaged.
std::vector<City> readCities(std::string_view bytes, std::int64_t minPopulation);

}  // namespace bake
