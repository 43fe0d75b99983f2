/*
 * Joins each reader's name to the function that feeds it, and gives each run a new engine and
 * folder, so that files written for one input are not found by the next.
 */
#include "fuzz/readers.h"

#include "engine/engine.h"
#include "fuzz/entry_points.h"
#include "support/temporary_folder.h"

namespace fuzz {

bool Reader::run(std::string_view bytes) const {
    const support::TemporaryFolder folder;
    // Declared after the folder, so it is destroyed first and its folders still exist while it
    // shuts down.
    const engine::Engine engine({.persistentDataFolder = folder / "data",
                                 .workingFolder = folder / "work",
                                 .resourceFolders = {engine::packagedResourceFolder()}});
    return attempt([&] { read(bytes); });
}

std::span<const Reader> readers() {
    // Static, because the returned span only points at the table and must stay valid after the
    // call.
    static constexpr Reader ALL[] = {
        {"fleet", readFleet},          {"stored_satellites", readStoredSatellites},
        {"offices", readOffices},      {"connections", readConnections},
        {"channels", readChannels},    {"visible_satellites", readVisibleSatellites},
        {"geocoding", readGeocoding},  {"settings", readSettings},
        {"footprint", readFootprint},  {"footprint_ring", readFootprintRing},
        {"image", readImage},          {"image_size", readImageSize},
        {"borders", readBorders},      {"labels", readLabels},
        {"language", readLanguage},    {"logging", readLoggingConfiguration},
        {"log_layout", readLogLayout}, {"settings_store", readSettingsStore},
    };
    return ALL;
}

}  // namespace fuzz
