/*
 * Checks how tile pictures are loaded ahead, let go again and put together from two files. A
 * TileTexturePreloader fills the `loaded` map of each kind of picture while frames run, and find()
 * takes a picture out of that map, or reads it at once if the preloader has not got to it. The
 * tests watch these maps, the decoded pixels and the renderer's count of textures.
 */
#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/image/bitmap.h"
#include "engine/image/codec.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/picture_test.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/earth/earth_sector.h"
#include "view/globe/earth/texture_repository.h"
#include "view/globe/earth/tile_texture_preloader.h"

namespace kav::view::orbitalPage::earth {
namespace {

using TileTexturesTest = support::EngineTest;

TEST_F(TileTexturesTest, TilesTakeWhatWasLoadedAheadOnceAndReadWhatWasNotThere) {
    // Level 0 has two tiles, and the normal pictures are missing.
    for (const char* name : {"colour/tx_0_0.png", "colour/tx_1_0.png"})
        writeResource(name, engine::encodePng(engine::Bitmap(4, 2, 3)));
    const TextureRepository textures{{.folder = "colour", .mipmaps = true}, {"normal"}};
    // Asked for before the preloader exists, so this picture is read on the spot.
    const auto askedEarly = textures.color.find("tx_1_0");
    ASSERT_TRUE(askedEarly);

    root().addChild().add<TileTexturePreloader>({._textureRepository = textures, ._level = 0});
    const auto& loaded = *textures.color.loaded;
    ASSERT_TRUE(runUntil([&] { return loaded.contains("tx_0_0"); }));
    const engine::Texture* ahead = loaded.at("tx_0_0").get();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->width(), 4);
    // find() hands a picture over once. The second call gives null, so the tile that took it has
    // to hold on to it.
    EXPECT_EQ(textures.color.find("tx_0_0").get(), ahead);
    EXPECT_FALSE(textures.color.find("tx_0_0"));
    // The entry is there but empty: the picture was handed out early, and the preloader does not
    // load it a second time.
    EXPECT_FALSE(loaded.at("tx_1_0"));
    EXPECT_FALSE(textures.normal.find("tx_0_0"));
}

TEST_F(TileTexturesTest, TheFarSideIsLoadedOnlyOnceTheGlobeTurnsItNearAndLetGoWhenItTurnsAway) {
    // Tiles of 22.5 degrees, as on the globe, seen from 3 radii, whose horizon lies 70.5 degrees from the point under
    // the camera. The normal pictures are missing.
    constexpr int LEVEL = 3;
    const auto name = [](int column, int row) { return fmt::format("tx_{}_{}", column, row); };
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 8; ++row)
            writeResource("colour/" + name(column, row) + ".png", engine::encodePng(engine::Bitmap(2, 2, 3)));
    const TextureRepository textures{{.folder = "colour"}, {.folder = "normal"}};
    engine::SceneObject& camera = root().addChild("camera");
    const auto lookAt = [&](float longitude) {
        // Only the position matters to this test, so the camera object has no Camera and is not
        // turned.
        camera.transform().setLocalPosition(utils::CoordinateToWorldConverter::createPoint(longitude, 0) * 3.f);
    };
    lookAt(0);
    root().addChild("globe").add<TileTexturePreloader>(
        {._textureRepository = textures, ._level = LEVEL, ._camera = camera});

    // The pictures of the tiles whose centres lie within or beyond `degrees` of the point at `longitude` on the
    // equator.
    const auto loaded = [&](float longitude, float degrees, bool within) {
        std::vector<std::string> names;
        for (int column = 0; column < 16; ++column)
            for (int row = 0; row < 8; ++row) {
                // Pictures count their rows from the north.
                const engine::Vector3 center = tileCenter(LEVEL, column, 7 - row);
                // Both are points on the unit sphere, so their product is the cosine of the angle
                // between them. It falls as the angle grows, which is why a larger cosine means
                // nearer.
                const float cosine = glm::dot(center, utils::CoordinateToWorldConverter::createPoint(longitude, 0));
                if ((cosine > std::cos(degrees * engine::DEGREES_TO_RADIANS)) == within &&
                    textures.color.loaded->contains(name(column, row)))
                    names.push_back(name(column, row));
            }
        return names;
    };
    // Half of the tiles lie within a quarter turn.
    ASSERT_TRUE(runUntil([&] { return loaded(0, 90, true).size() == 64; }));
    runFrames(5);
    // Tiles between 90 and 120 degrees are left out of the check, as they may be loaded or not.
    // The frames before it give a far tile time to turn up by mistake.
    const std::vector<std::string> far = loaded(0, 120, false);
    EXPECT_TRUE(far.empty()) << far.size() << " of the far side, such as " << far.front();

    lookAt(180);
    EXPECT_TRUE(runUntil([&] { return loaded(180, 90, true).size() == 64; }));
    // These tiles now lie more than 120 degrees from the point under the camera. Their entries
    // must be gone, not just empty, since contains() counts empty ones too.
    EXPECT_EQ(loaded(0, 60, true), std::vector<std::string>()) << "The side turned away";
}

TEST_F(TileTexturesTest, AGreyPictureTakesThePlaceOfTheThirdChannel) {
    engine::Bitmap relief(2, 1, 3);
    std::ranges::fill(relief.pixels(), 100);
    engine::Bitmap water(2, 1, 1);
    // The left pixel stays 0 and the right one is 255, so the test can tell the water's own values
    // from the white that stands for a missing picture.
    water.pixel(1, 0)[0] = 255;
    for (const char* name : {"tx_0_0.png", "tx_1_0.png"})
        writeResource(std::string("relief/") + name, engine::encodePng(relief));
    writeResource("water/tx_0_0.png", engine::encodePng(water));
    // One pixel against the two of the relief: pictures of different sizes are refused.
    writeResource("water/tx_2_0.png", engine::encodePng(engine::Bitmap(1, 1, 1)));
    writeResource("relief/tx_2_0.png", engine::encodePng(relief));
    const TileTextures textures{.folder = "relief", .thirdChannelFolder = "water"};

    const auto values = [&](const char* name) {
        const engine::Bitmap picture = textures.decode(engine::resources(), name).value();
        return std::vector<int>(picture.pixels().begin(), picture.pixels().end());
    };
    // Three values a pixel: the first two come from the relief, and the third is the water's.
    EXPECT_EQ(values("tx_0_0"), (std::vector<int>{100, 100, 0, 100, 100, 255}));
    EXPECT_EQ(values("tx_1_0"), (std::vector<int>{100, 100, 255, 100, 100, 255})) << "Without water, as white";
    EXPECT_THROW(textures.decode(engine::resources(), "tx_2_0"), core::ArgumentError);
}

using TileTexturePreloaderTest = support::PictureTest;

TEST_F(TileTexturePreloaderTest, DecodesOnlyAFewPicturesAheadOfTheUploadsAndHandsThemOverInTheTilesOrder) {
    // Level 1 has eight tiles; each picture is large enough that a frame uploads only a few.
    std::vector<std::string> order;
    // Row by row, and in each tile the colour before the relief. This is the order in which the
    // pictures have to arrive.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            for (const char* kind : {"colour", "relief"}) {
                order.push_back(fmt::format("{}/tx_{}_{}", kind, column, row));
                writeResource(order.back() + ".png", engine::encodePng(engine::Bitmap(400, 400, 3)));
            }
    const TextureRepository textures{{.folder = "colour", .mipmaps = true}, {.folder = "relief"}};
    // Textures that exist already are taken off below, so that only the uploads of the tiles are
    // counted.
    const int before = renderer().resourceCounts().textures;
    constexpr int AHEAD = 2;
    root().addChild().add<TileTexturePreloader>({._textureRepository = textures, ._level = 1, ._decodedAhead = AHEAD});

    int mostWaiting = 0;
    std::vector<std::string> outOfOrder;
    ASSERT_TRUE(runUntil([&] {
        int handedOver = 0;
        for (const std::string& name : order) {
            const TileTextures& kind = name.starts_with("colour") ? textures.color : textures.normal;
            // Stops at the first picture that has not come, so handedOver is the length of the
            // unbroken run from the start.
            if (!kind.loaded->contains(name.substr(name.find('/') + 1))) break;
            ++handedOver;
        }
        const size_t kept = textures.color.loaded->size() + textures.normal.loaded->size();
        // More entries than that run means that a later picture has overtaken an earlier one.
        if (kept != static_cast<size_t>(handedOver)) outOfOrder.push_back(fmt::format("{} of {}", handedOver, kept));
        const int uploaded = renderer().resourceCounts().textures - before;
        // Pictures handed over but not yet uploaded are the ones waiting in memory. The highest
        // number seen must stay within AHEAD.
        mostWaiting = std::max(mostWaiting, handedOver - uploaded);
        return uploaded == static_cast<int>(order.size());
    }));
    EXPECT_LE(mostWaiting, AHEAD);
    EXPECT_TRUE(outOfOrder.empty()) << "Handed over in order, and then others: " << outOfOrder.front();
    // Both folder names have six letters, so the picture's name starts at index 7, after the
    // slash. The entries must hold a picture and not be empty.
    for (const std::string& name : order)
        EXPECT_TRUE((name.starts_with("colour") ? textures.color : textures.normal).loaded->at(name.substr(7)));
}

}  // namespace
}  // namespace kav::view::orbitalPage::earth
