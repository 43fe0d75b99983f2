/*
 * Checks how the map of the earth is cut into tiles and how heights become normals, first on small
 * made-up bitmaps and then on the packaged pictures. The made-up ones are chosen so that the right
 * pixel values can be worked out by hand. The packaged ones are JPEG files, which lose detail, so
 * they are mostly held to bounds.
 */
#include "bake/earth/tiles.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "core/files.h"
#include "engine/image/codec.h"
#include "engine/platform/platform.h"

namespace bake {
namespace {

using engine::Bitmap;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Gt;
using testing::Lt;

TEST(EarthTiles, NeighboursShareTheirEdgesAlsoOverTheDateLine) {
    Bitmap noise(100, 50, 3);
    std::minstd_rand random;
    // The generator keeps its default seed, so each run sees the same noise. Unlike a smooth
    // picture, noise shows a shift of a single pixel.
    for (std::uint8_t& value : noise.pixels()) value = static_cast<std::uint8_t>(random());

    constexpr int size = 8;
    for (int row = 0; row + 1 < tileRows; ++row)
        for (int column = 0; column < tileColumns; ++column) {
            const Bitmap tile = cutTile(noise, column, row, size);
            // The modulo makes column 0 the eastern neighbour of the last column.
            const Bitmap east = cutTile(noise, (column + 1) % tileColumns, row, size);
            const Bitmap south = cutTile(noise, column, row + 1, size);
            ASSERT_THAT(tile.row(size - 1), ElementsAreArray(south.row(0)));
            for (int y = 0; y < size; ++y) ASSERT_THAT(tile.pixel(size - 1, y), ElementsAreArray(east.pixel(0, y)));
        }
}

TEST(EarthTiles, CornersLieExactlyOnTheGrid) {
    // Each pixel holds the position of its centre, in eighths of a tile.
    Bitmap ramps(4 * tileColumns, 4 * tileRows, 3);
    for (int y = 0; y < ramps.height(); ++y)
        for (int x = 0; x < ramps.width(); ++x) {
            ramps.pixel(x, y)[0] = static_cast<std::uint8_t>(2 * x + 1);
            ramps.pixel(x, y)[1] = static_cast<std::uint8_t>(2 * y + 1);
        }
    // The corner of tile (5, 2) is at 5 * 8 = 40 and 2 * 8 = 16 eighths, between the pixel centres
    // 39 and 41. Nine pixels span eight steps, so pixel 3 gives 43 and the last row gives 24, the
    // next tile's edge.
    const Bitmap tile = cutTile(ramps, 5, 2, 9);
    EXPECT_THAT(tile.pixel(0, 0), ElementsAre(40, 16, 0));
    EXPECT_THAT(tile.pixel(3, 8), ElementsAre(43, 24, 0));
}

TEST(EarthTiles, NormalsLeanAwayFromAPeak) {
    Bitmap heights(512, 256, 1);
    heights.pixel(0, 128)[0] = 255;
    const Bitmap normals = normalMap(heights);
    EXPECT_THAT(normals.pixel(1, 128), ElementsAre(Gt(160), 128, Lt(250)));
    // Column 511 touches the peak in column 0 over the date line. A value of 128 means no lean,
    // more means east or north.
    EXPECT_THAT(normals.pixel(511, 128), ElementsAre(Lt(96), 128, Lt(250)));
    EXPECT_THAT(normals.pixel(0, 127), ElementsAre(128, Gt(160), Lt(250)));
    EXPECT_THAT(normals.pixel(9, 0), ElementsAre(128, 128, 255));
}

TEST(BakedEarth, TilesAreNamedFromTheNorthWest) {
    const auto middleOf = [](std::string_view name) {
        const Bitmap tile =
            engine::decodeImage(core::readFile(fmt::format("{}/earth/{}.jpg", engine::packagedResourceFolder(), name)));
        const auto pixel = tile.pixel(tile.width() / 2, tile.height() / 2);
        // The values are copied out because the pixel is a view into a tile that ends with this
        // call.
        return std::vector<int>(pixel.begin(), pixel.end());
    };
    // A name gives the column, then the row: in column 8, Nigeria at row 3 and Antarctica at row 7
    // show that rows count southwards.
    EXPECT_THAT(middleOf("colour/tx_8_7"), testing::Each(Gt(200))) << "Antarctica";
    EXPECT_THAT(middleOf("specular/tx_8_3"), ElementsAre(Lt(60))) << "Nigeria";
    EXPECT_THAT(middleOf("specular/tx_2_4"), ElementsAre(Gt(250))) << "The Pacific";
    EXPECT_THAT(middleOf("normal/tx_2_4"), ElementsAre(128, testing::AnyOf(127, 128), Gt(252))) << "The Pacific";
}

}  // namespace
}  // namespace bake
