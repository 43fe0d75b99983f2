/*
 * Turns typed text into at most five places from a table of towns. A pair of coordinates is
 * described by a town nearby; other text becomes a slug, which is split in every way into town and
 * country and scored against each town, with a country of that name put first. The table must be
 * sorted by falling population, because its order decides which town stands for a country or a
 * point and weighs on every score.
 */
#include "sample_server/gazetteer.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "bake/fleet/angles.h"
#include "bake/fleet/slug.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"

namespace sample {

namespace {

using bake::LonLat;
using bake::fleet::slugOf;

constexpr size_t mostResults = 5;

std::optional<LonLat> readPoint(std::string_view text) {
    const auto pieces = core::split(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    const auto latitude = core::tryParse<double>(pieces[0]);
    const auto longitude = core::tryParse<double>(pieces[1]);
    // A pair out of range is no point, so "95,10" is searched for as words. People type the
    // latitude first while LonLat takes the longitude first, hence the swap below.
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return LonLat{*longitude, *latitude};
}

/// One way to take the typed words: the first as a town, the rest as its country.
struct Reading {
    std::string town;
    std::string country;
};

std::string countryMeantBy(const std::string& slug) {
    static const std::map<std::string, std::string> abbreviations = {
        {"uk", "united-kingdom"}, {"usa", "united-states"}, {"uae", "united-arab-emirates"}};
    const auto found = abbreviations.find(slug);
    return found == abbreviations.end() ? slug : found->second;
}

std::vector<Reading> readingsOf(const std::string& slug) {
    // "saint-denis-france" gives the whole without a country, then "saint" in "denis-france" and
    // "saint-denis" in "france".
    std::vector<Reading> readings = {{slug, ""}};
    for (size_t gap = slug.find('-'); gap != std::string::npos; gap = slug.find('-', gap + 1))
        readings.push_back({slug.substr(0, gap), countryMeantBy(slug.substr(gap + 1))});
    return readings;
}

/// 0 when `name` is not meant; otherwise the more, the likelier.
double likeness(std::string_view name, std::string_view typed) {
    if (name == typed) return 1;
    // The name is longer than `typed` here, so the index is valid. "new" scores 0.1 for
    // "new-york", where it is a whole word, and 0.02 for "newcastle".
    if (name.starts_with(typed)) return name[typed.size()] == '-' ? 0.1 : 0.02;
    const size_t at = name.find(typed);
    // A match at 0 was dealt with above, so there is a character before this one. It must end a
    // word: "york" is found in "new-york".
    return at != std::string_view::npos && name[at - 1] == '-' ? 0.005 : 0;
}

}  // namespace

Gazetteer::Gazetteer(std::string_view table) {
    std::map<std::string, std::string> countrySlugs;
    for (const auto& line : core::splitLines(table)) {
        const auto cells = core::split(line, '\t');
        // The last cell may be empty, but its tab must be there.
        if (cells.size() != 6) throw core::FormatError("Not a place: " + line);
        // A new country gets an empty entry, filled through this reference, so each country's slug
        // is worked out once and not for every town.
        std::string& countrySlug = countrySlugs[cells[1]];
        if (countrySlug.empty()) countrySlug = slugOf(cells[1]);
        std::vector<std::string> nameSlugs = {slugOf(cells[0])};
        if (!cells[5].empty())
            for (const std::string& other : core::split(cells[5], ',')) nameSlugs.push_back(slugOf(other));
        // The table has the latitude in cell 3 and the longitude in cell 4; LonLat takes them the
        // other way round.
        _towns.push_back({
            .place = {cells[0] + ", " + cells[1], {core::parse<double>(cells[4]), core::parse<double>(cells[3])}},
            .country = cells[1],
            .nameSlugs = std::move(nameSlugs),
            .countrySlug = countrySlug,
            .codeSlug = core::toLower(cells[2]),
        });
    }
}

std::vector<Place> Gazetteer::find(std::string_view text) const {
    if (const auto point = readPoint(text)) return {describe(*point)};

    const std::string slug = slugOf(text);
    if (slug.empty()) return {};
    std::vector<Place> places = findTowns(slug);
    // The first town with that country is its most populous one, and its position stands for the
    // country. As the country goes in front, five towns found before it lose their last.
    const auto largest = std::ranges::find(_towns, countryMeantBy(slug), &Town::countrySlug);
    if (largest != _towns.end()) places.insert(places.begin(), {largest->country, largest->place.position});
    if (places.size() > mostResults) places.resize(mostResults);
    return places;
}

Place Gazetteer::describe(LonLat point) const {
    // Takes the first town of the table within the distance, hence the largest and not the
    // nearest: a point in a suburb is named after the city.
    const auto largestWithin = [&](double degrees) {
        return std::ranges::find_if(
            _towns, [&](const Town& town) { return bake::fleet::arcBetween(point, town.place.position) <= degrees; });
    };
    if (const auto town = largestWithin(0.2); town != _towns.end()) return {town->place.address, point};
    if (const auto town = largestWithin(1); town != _towns.end()) return {"Near " + town->place.address, point};
    // Far from any town the signs turn into letters: latitude -12.5 and longitude 45 give
    // "12.50°S, 45.00°E".
    return {fmt::format("{:.2f}°{}, {:.2f}°{}", std::abs(point.lat), point.lat < 0 ? 'S' : 'N', std::abs(point.lon),
                        point.lon < 0 ? 'W' : 'E'),
            point};
}

std::vector<Place> Gazetteer::findTowns(const std::string& slug) const {
    const auto readings = readingsOf(slug);
    // Sorted by falling score; equal scores keep the order of insertion, so the larger town stays
    // ahead.
    std::multimap<double, const Place*, std::greater<>> ranked;
    for (size_t rank = 0; rank < _towns.size(); ++rank) {
        const Town& town = _towns[rank];
        double best = 0;
        // The reading without a country fits every town, since each slug starts with "". A country
        // may be cut short, as "united" for "united-kingdom", or given by its code.
        for (const Reading& reading : readings)
            if (town.countrySlug.starts_with(reading.country) || town.codeSlug == reading.country)
                for (const std::string& name : town.nameSlugs) best = std::max(best, likeness(name, reading.town));
        // A town's population is roughly inverse to its rank, once past the few largest.
        if (best > 0) ranked.emplace(best / static_cast<double>(rank + 100), &town.place);
    }

    std::vector<Place> places;
    for (const auto& [score, place] : ranked) {
        if (places.size() == mostResults) break;
        // Towns that share name and country would look the same in the answer, so only the one
        // with the best score is kept.
        if (std::ranges::count(places, place->address, &Place::address) == 0) places.push_back(*place);
    }
    return places;
}

}  // namespace sample
