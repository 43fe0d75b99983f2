#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sources/lon_lat.h"

namespace sample {

struct Place {
    std::string address;  ///< "Lisbon, Portugal"
    bake::LonLat position;
};

/// Finds places by what people type.
class Gazetteer {
public:
    /// Reads the places table of the sample's content. Throws FormatError for a line that is not one of it.
    explicit Gazetteer(std::string_view table);

    /// The likeliest few places for a town's name, one of its other names, or their beginning, perhaps followed by its
    /// country, or for a country's name, whatever their case, accents and punctuation. A town is answered with its
    /// first name. For "latitude,longitude", that very point.
    std::vector<Place> find(std::string_view text) const;

private:
    struct Town {
        Place place;
        std::string country;
        std::vector<std::string> nameSlugs;  ///< Its name's first.
        std::string countrySlug;
        std::string codeSlug;
    };

    Place describe(bake::LonLat point) const;
    std::vector<Place> findTowns(const std::string& slug) const;

    std::vector<Town> _towns;  ///< The most populous first.
};

}  // namespace sample
