/*
 * Turns the atlas's short country names into full ones by a fixed table, then by one rule for
 * islands. A name that neither covers is returned unchanged.
 */
#include "bake/earth/country_names.h"

#include <string_view>
#include <utility>

namespace bake {
namespace {

constexpr std::pair<std::string_view, std::string_view> replacements[] = {
    {"Antigua and Barb.", "Antigua and Barbuda"},
    {"Bosnia and Herz.", "Bosnia and Herzegovina"},
    {"Br. Indian Ocean Ter.", "British Indian Ocean Territory"},
    {"Central African Rep.", "Central African Republic"},
    {"Dem. Rep. Congo", "DR Congo"},
    {"Dominican Rep.", "Dominican Republic"},
    {"Eq. Guinea", "Equatorial Guinea"},
    {"eSwatini", "Eswatini"},
    {"Faeroe Is.", "Faroe Islands"},
    {"Fr. Polynesia", "French Polynesia"},
    {"Fr. S. Antarctic Lands", "French Southern Lands"},
    {"Heard I. and McDonald Is.", "Heard Island"},
    {"Indian Ocean Ter.", "Christmas Island"},
    {"Macedonia", "North Macedonia"},
    {"N. Cyprus", "Northern Cyprus"},
    {"N. Mariana Is.", "Northern Mariana Islands"},
    {"S. Geo. and the Is.", "South Georgia"},
    {"S. Sudan", "South Sudan"},
    {"St. Vin. and Gren.", "St. Vincent and the Grenadines"},
    {"United States of America", "United States"},
    {"W. Sahara", "Western Sahara"},
};

}  // namespace

// The table goes first because some of its names also end in " Is.": "Faeroe Is." must become
// "Faroe Islands", not "Faeroe Islands". Table entries match the whole name only.
std::string fullName(const Country& country) {
    for (const auto& [abbreviated, full] : replacements)
        if (country.name == abbreviated) return std::string(full);
    // Drops the final dot and adds "lands", so "Cook Is." becomes "Cook Islands".
    if (country.name.ends_with(" Is.")) return country.name.substr(0, country.name.size() - 1) + "lands";
    return country.name;
}

}  // namespace bake
