/*
 * Answers requests from a folder on disk: its files, the satellites in view of a place and
 * searches for an address. The constructor reads the orbits and lists the paths once; nothing
 * changes them later, so the const methods use them without a lock. Only the gazetteer is built
 * afterwards, under a mutex.
 */
#include "sample_server/content.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "bake/fleet/angles.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "sample_server/content_layout.h"

namespace sample {

using nlohmann::json;

Content::Content(std::string folder) : _folder(std::move(folder)) {
    const json fleet =
        json::parse(core::readFile(fmt::format("{}/{}/{}", _folder, layout::documents, layout::satellitesDocument)));
    for (const json& satellite : fleet.at("satellites_tree")) {
        if (!satellite.at("commercialized").get<bool>()) continue;
        const auto degrees = core::parse<double>(satellite.at("orbital_position").get<std::string>());
        // Longitudes are positive to the east: "7.0" with "west" becomes -7, and any other
        // direction leaves it at 7.
        _orbits.push_back(
            {satellite.at("name"), satellite.at("orbital_position_direction") == "west" ? -degrees : degrees});
    }

    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder))
        if (entry.is_regular_file() && !entry.is_symlink()) _paths.insert(entry.path().lexically_relative(_folder));
}

std::optional<std::string> Content::file(const std::string& path, const std::string& origin) const {
    // The path is compared as a string before the disk is touched, so "documents/../places.tsv"
    // finds nothing, even though places.tsv is listed.
    if (!_paths.contains(path)) return std::nullopt;
    std::string bytes = core::readFile(_folder + "/" + path);
    // Only documents have their origin replaced; assets go out byte for byte.
    return path.starts_with(layout::documents) ? core::replaceAll(bytes, layout::usualOrigin, origin) : bytes;
}

void Content::copyDocuments(const std::string& to, const std::string& origin) const {
    // The rest of the path keeps its slash, so `to` needs none at its end:
    // "documents/json/offices.json" goes to `to` + "/json/offices.json".
    for (const std::string& path : _paths)
        if (path.starts_with(layout::documents))
            core::writeFile(to + path.substr(layout::documents.size()), file(path, origin).value_or(""));
}

std::string Content::visibleSatellites(bake::LonLat place) const {
    json satellites = json::array();
    for (const Orbit& orbit : _orbits)
        if (bake::fleet::elevation(place, orbit.longitude) >= bake::fleet::lowestElevation)
            satellites.push_back({{"name", orbit.name}});
    return json{{"satellites", satellites}}.dump();
}

std::string Content::geocode(std::string_view address) const {
    // Held from the check on, so that two early requests do not both build the table.
    const std::lock_guard lock(_gazetteerMutex);
    if (!_gazetteer) _gazetteer.emplace(core::readFile(fmt::format("{}/{}", _folder, layout::places)));

    json results = json::array();
    for (const Place& place : _gazetteer->find(address)) {
        const json location = {{"lat", place.position.lat}, {"lng", place.position.lon}};
        results.push_back({{"formatted_address", place.address}, {"geometry", {{"location", location}}}});
    }
    return json{{"results", results}, {"status", results.empty() ? "ZERO_RESULTS" : "OK"}}.dump();
}

}  // namespace sample
