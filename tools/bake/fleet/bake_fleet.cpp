/*
 * Reads the fleet's description, the cities, the atlas and the fonts, then writes everything
 * derived from them. The sample folder gets pictures, contours, the table of places and the
 * documents; the resources get the same documents and connections.json. Pictures are drawn in
 * parallel, while the documents are written one after another.
 */
#include "bake/fleet/bake_fleet.h"

#include <fmt/core.h>

#include <filesystem>

#include "bake/fleet/cartographer.h"
#include "bake/fleet/documents.h"
#include "bake/fleet/logo.h"
#include "bake/fleet/places_table.h"
#include "bake/parallel.h"
#include "core/files.h"
#include "engine/image/codec.h"
#include "sample_server/content_layout.h"

namespace bake::fleet {

namespace {

namespace layout = sample::layout;

constexpr std::int64_t smallestPlace = 30'000;

std::string under(std::string_view folder, std::string_view path) {
    return fmt::format("{}/{}", folder, path);
}

// Runs once for each destination. The channels folder is emptied first, since a satellite that has
// left the fleet would otherwise leave its file behind; the two other documents are simply written
// anew.
void writeDocuments(const Fleet& fleet, const std::string& folder) {
    const std::string channels = under(folder, layout::channelsFolder);
    std::filesystem::remove_all(channels);
    for (const Satellite& satellite : fleet.satellites)
        core::writeFile(under(channels, satellite.name + ".json"), channelsDocument(fleet, satellite));
    core::writeFile(under(folder, layout::officesDocument), officesDocument(fleet));
    core::writeFile(under(folder, layout::satellitesDocument), satellitesDocument(fleet));
}

// The path's ending picks the format: whatever does not end in exactly ".png" is encoded as JPEG.
void writePicture(const std::string& path, const engine::Bitmap& picture) {
    core::writeFile(path, path.ends_with(".png") ? engine::encodePng(picture) : engine::encodeJpeg(picture));
}

void writeAssets(const Fleet& fleet, const Cartographer& cartographer, const Typefaces& typefaces,
                 const std::string& folder) {
    // Has to happen before the parallel loops, or it could delete what they have just written.
    std::filesystem::remove_all(under(folder, layout::assets));
    // The work is split by satellite, and the footprints of one are drawn in turn. The threads
    // share the fleet, the cartographer and, in the loop below, the typefaces, so drawing with
    // them has to allow concurrent calls.
    inParallel(fleet.satellites.size(), [&](size_t index) {
        const Satellite& satellite = fleet.satellites[index];
        for (const Footprint& footprint : satellite.footprints) {
            // Contours and maps are independent: a footprint without lobes can still have a map,
            // and one without a map can still have contours.
            if (!footprint.lobes.empty())
                core::writeFile(under(folder, contoursPath(footprint)), contoursDocument(footprint));
            if (!footprint.hasMap) continue;
            writePicture(under(folder, mapPath(footprint)), cartographer.drawMap(satellite, footprint));
            writePicture(under(folder, thumbnailPath(footprint)), cartographer.drawThumbnail(footprint));
        }
    });
    inParallel(fleet.channels.size(), [&](size_t index) {
        const Channel& channel = fleet.channels[index];
        writePicture(under(folder, logoPath(channel)), drawLogo(channel, typefaces));
    });
}

}  // namespace

void bakeFleet(const Folders& folders, const FleetFolders& fleetFolders) {
    const Fleet fleet = readFleet(fleetFolders.description);
    const auto cities = readCities(core::readFile(under(folders.sources, "cities.pbf")), smallestPlace);
    const Typefaces typefaces(fleetFolders.fonts);
    const Cartographer cartographer(readAtlas(core::readFile(under(folders.sources, "countries-50m.json"))), cities,
                                    typefaces);

    writeAssets(fleet, cartographer, typefaces, fleetFolders.sample);
    core::writeFile(under(fleetFolders.sample, layout::places),
                    placesTable(cities, under(fleetFolders.description, "place_names.txt")));
    writeDocuments(fleet, under(fleetFolders.sample, layout::documents));
    writeDocuments(fleet, folders.resources);
    core::writeFile(under(folders.resources, "connections.json"), connectionsDocument(fleet));
}

}  // namespace bake::fleet
