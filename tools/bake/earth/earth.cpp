/*
 * Bakes source pictures and atlas data into the files of the earth folder: JPEG tiles in three
 * kinds, the borders and two label tables. Four independent jobs run in parallel, and three of
 * them spread their own tiles over parallel work again. They share only the folders, which they
 * read, and each output has its own name, so no order between them is needed.
 */
#include "bake/earth/earth.h"

#include <fmt/core.h>

#include <array>
#include <functional>

#include "bake/earth/borders.h"
#include "bake/earth/labels.h"
#include "bake/earth/tiles.h"
#include "bake/parallel.h"
#include "core/files.h"
#include "engine/image/codec.h"

namespace bake {
namespace {

// Without a graphics card textures are main memory, so only the colour gets its source's full resolution.
constexpr int colourTileSize = 256;
constexpr int shadingTileSize = 128;

// Neighbours are compressed apart, and at less their errors show as a line in calm water.
constexpr int jpegQuality = 97;

std::string readSource(const Folders& folders, std::string_view name) {
    return core::readFile(fmt::format("{}/{}", folders.sources, name));
}

void write(const Folders& folders, std::string_view name, std::string_view content) {
    core::writeFile(fmt::format("{}/earth/{}", folders.resources, name), content);
}

// The index counts along a row before it moves to the next: index tileColumns is column 0 of row
// 1. Tasks share the map but only read it.
void writeTiles(const Folders& folders, std::string_view kind, const engine::Bitmap& map, int size) {
    inParallel(std::size_t{tileColumns} * tileRows, [&](std::size_t index) {
        const int column = static_cast<int>(index) % tileColumns;
        const int row = static_cast<int>(index) / tileColumns;
        write(folders, fmt::format("{}/tx_{}_{}.jpg", kind, column, row),
              engine::encodeJpeg(cutTile(map, column, row, size), jpegQuality));
    });
}

void writeBordersAndNames(const Folders& folders) {
    const Atlas atlas = readAtlas(readSource(folders, "countries-50m.json"));
    write(folders, "borders.bytes", bordersFile(atlas.borders));

    const Labels labels = chooseLabels(atlas.countries, readCities(readSource(folders, "cities.pbf"), smallestCity));
    write(folders, "countries.txt", labelTable(labels.countries));
    write(folders, "cities.txt", labelTable(labels.cities));
}

}  // namespace

void bakeEarth(const Folders& folders) {
    const auto picture = [&](std::string_view name) { return engine::decodeImage(readSource(folders, name)); };
    // The jobs refer to locals of this function, so inParallel must have finished them all before
    // it returns. Each decodes its picture inside its own job, so decoding is spread as well.
    const std::array<std::function<void()>, 4> jobs = {
        [&] { writeTiles(folders, "colour", picture("earth-blue-marble.jpg"), colourTileSize); },
        [&] { writeTiles(folders, "normal", normalMap(picture("earth-topology.png")), shadingTileSize); },
        [&] { writeTiles(folders, "specular", picture("earth-water.png").withChannels(1), shadingTileSize); },
        [&] { writeBordersAndNames(folders); },
    };
    inParallel(jobs.size(), [&](std::size_t index) { jobs.at(index)(); });
}

}  // namespace bake
