/*
 * Multiplies the sample server's fleet by writing shifted duplicates of its entries.
 * `writeLargeFleet` copies the served content to the folder, parses the satellites document there,
 * lengthens each of its tables in memory and writes the document back over the copy.
 * `makeDistinct` and `renumber` shift ids and references by the same amount, so that the
 * duplicates of one round refer to each other and not to the originals.
 */
#include "large_fleet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/files.h"
#include "core/numbers.h"
#include "sample_server/content_layout.h"
#include "sample_server/sample_server.h"

namespace benchmarks {

namespace {

using nlohmann::json;

// The copies' ids stay apart only while the original ids span less than this.
constexpr int IDS_PER_COPY = 10'000;
constexpr double DEGREES_PER_COPY = 0.8;

// Shifts a single id or, through recursion, each id of a list, and leaves other values such as
// null alone. In copy 3, id 17 becomes 30017.
void renumber(json& ids, int copy) {
    if (ids.is_number()) ids = ids.get<int>() + copy * IDS_PER_COPY;
    if (ids.is_array())
        for (json& id : ids) renumber(id, copy);
}

void makeDistinct(json& entry, int copy) {
    for (const auto& member : entry.items())
        if (member.key() == "id" || member.key().ends_with("_id") || member.key().ends_with("_ids"))
            renumber(member.value(), copy);

    if (entry.contains("orbital_position")) {
        const auto degrees = core::parse<double>(entry["orbital_position"].get<std::string>());
        // The position is text, so it is parsed, shifted and written back with one decimal: in
        // copy 2, "13.0" becomes "14.6".
        entry["orbital_position"] = fmt::format("{:.1f}", degrees + copy * DEGREES_PER_COPY);
        entry["name"] = entry["title"] = fmt::format("{}.{}", entry["name"].get<std::string>(), copy);
    }
    if (entry.contains("longitude")) entry["longitude"] = entry["longitude"].get<double>() + copy * DEGREES_PER_COPY;
}

}  // namespace

void writeLargeFleet(const std::string& folder, int times) {
    // Without an overwrite option, the copy throws if one of the files is already in the folder.
    std::filesystem::copy(sample::SampleServer::builtContent(), folder, std::filesystem::copy_options::recursive);
    const std::string file =
        fmt::format("{}/{}/{}", folder, sample::layout::documents, sample::layout::satellitesDocument);
    json fleet = json::parse(core::readFile(file));
    for (json& table : fleet) {
        // The loop needs a copy of the table, as `emplace_back` may move the entries that it walks
        // over, and would also feed it its own duplicates.
        const json samples = table;
        // The originals count as the first of `times`: 10 adds nine copies, and 1 or less adds
        // none.
        for (int copy = 1; copy < times; ++copy)
            for (const json& entry : samples) makeDistinct(table.emplace_back(entry), copy);
    }
    core::writeFile(file, fleet.dump());
}

}  // namespace benchmarks
