/*
 * Decodes a run of protobuf messages into cities. Positions are steps that readCity adds to one
 * running sum, so every message must be read in file order, including those of places that are
 * then left out.
 */
#include "bake/sources/cities.h"

#include <protozero/pbf_reader.hpp>

#include <algorithm>

#include "core/errors.h"

namespace bake {
namespace {

// Number and wire type together make one case label, so a field with a known number but another
// type is skipped instead of misread.
constexpr auto text(protozero::pbf_tag_type tag) {
    return protozero::tag_and_type(tag, protozero::pbf_wire_type::length_delimited);
}

constexpr auto number(protozero::pbf_tag_type tag) {
    return protozero::tag_and_type(tag, protozero::pbf_wire_type::varint);
}

/// Each position is stored as the step from the one before, in hundred-thousandths of a degree.
struct RunningPosition {
    // Whole numbers, so that no rounding error builds up over the steps: a sum of 1234567 is
    // 12.34567 degrees.
    std::int64_t lon = 0;
    std::int64_t lat = 0;

    LonLat inDegrees() const { return {static_cast<double>(lon) / 1e5, static_cast<double>(lat) / 1e5}; }
};

City readCity(protozero::pbf_reader message, RunningPosition& position) {
    City city;
    while (message.next()) {
        switch (message.tag_and_type()) {
            case text(2): city.name = message.get_string(); break;
            case text(3): city.countryCode = message.get_string(); break;
            case text(7): city.featureCode = message.get_string(); break;
            case number(9): city.population = message.get_int64(); break;
            // A message without this field keeps the longitude of the city before, as a step of
            // zero would.
            case number(10): position.lon += message.get_sint32(); break;
            case number(11): position.lat += message.get_sint32(); break;
            // A field has to be read or skipped before next() may go on to the following one.
            default: message.skip();
        }
    }
    city.position = position.inDegrees();
    return city;
}

}  // namespace

std::vector<City> readCities(std::string_view bytes, std::int64_t minPopulation) try {
    std::vector<City> cities;
    RunningPosition position;
    const char* const end = bytes.data() + bytes.size();
    // The file is a row of messages, each behind its length.
    for (const char* next = bytes.data(); next != end;) {
        const std::uint64_t length = protozero::decode_varint(&next, end);
        // Checked before the message is viewed, so that a length too large cannot reach beyond the
        // bytes.
        if (length > static_cast<std::uint64_t>(end - next)) throw protozero::end_of_buffer_exception();
        City city = readCity({next, length}, position);
        next += length;
        // Decided only after readCity has moved the running position, on which the next city
        // builds.
        if (city.isCapital() || city.population >= minPopulation) cities.push_back(std::move(city));
    }
    // Stable, so that places of equal population keep the order of the file.
    std::stable_sort(cities.begin(), cities.end(),
                     [](const City& a, const City& b) { return a.population > b.population; });
    return cities;
} catch (const protozero::exception&) {
    throw core::FormatError("The list of cities is damaged", std::current_exception());
}

}  // namespace bake
