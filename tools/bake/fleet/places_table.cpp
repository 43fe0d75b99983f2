/*
 * Writes the geocoder's cities as tab-separated lines, joining each city with an English country
 * name and its hand-written other names. Those names are read first and keyed by city and country
 * code, then handed out as the cities are gone through in order.
 */
#include "bake/fleet/places_table.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <utility>

#include "bake/fleet/table.h"
#include "core/errors.h"
#include "core/text.h"

namespace bake::fleet {

namespace {

/// A city's name and its country's code.
using CityKey = std::pair<std::string, std::string>;

std::string countryName(const std::string& code) {
    icu::UnicodeString name;
    std::string text;
    return icu::Locale("", code.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name).toUTF8String(text);
}

std::map<CityKey, std::string> readOtherNames(const std::string& path, const std::vector<City>& cities) {
    std::map<CityKey, std::string> names;
    // Entering all the cities first, with no other names, lets the lookup below tell an unknown
    // city from one without a row.
    for (const City& city : cities) names.try_emplace({city.name, city.countryCode});
    readTable(path, {"name", "country code", "other names"}, [&](const Row& row) {
        const auto city = names.find({row["name"], row["country code"]});
        if (city == names.end())
            throw core::FormatError(fmt::format("No city {} in {}", row["name"], row["country code"]));
        city->second = core::join(itemsOf(row["other names"], ','), ",");
    });
    return names;
}

}  // namespace

std::string placesTable(const std::vector<City>& cities, const std::string& otherNamesPath) {
    // Where ICU's name is not what people would type.
    std::map<std::string, std::string> countries = {
        {"CD", "DR Congo"}, {"CG", "Congo"}, {"HK", "Hong Kong"}, {"MM", "Myanmar"}, {"MO", "Macao"}};
    // The first city with a given key takes the names and leaves none for its namesakes, so
    // `cities` must put the more populous first.
    std::map<CityKey, std::string> otherNames = readOtherNames(otherNamesPath, cities);
    std::string table;
    for (const City& city : cities) {
        // Indexing adds an empty entry for a new code, so ICU is asked once per country and the
        // names set above win.
        std::string& country = countries[city.countryCode];
        if (country.empty()) country = countryName(city.countryCode);
        // A name that two cities of a country share is the more populous one's.
        std::string others = std::exchange(otherNames[{city.name, city.countryCode}], "");
        table += fmt::format("{}\t{}\t{}\t{:.4f}\t{:.4f}\t{}\n", city.name, country, city.countryCode,
                             city.position.lat, city.position.lon, others);
    }
    return table;
}

}  // namespace bake::fleet
