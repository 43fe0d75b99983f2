#include <gtest/gtest.h>

#include "engine/image/bitmap.h"
#include "engine/image/codec.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "view/globe/earth/texture_repository.h"
#include "view/globe/earth/tile_texture_preloader.h"

namespace kav::view::orbitalPage::earth {
namespace {

using TileTexturesTest = support::EngineTest;

TEST_F(TileTexturesTest, TilesTakeWhatWasLoadedAheadOnceAndReadWhatWasNotThere) {
    // Level 0 has two tiles, and the normal pictures are missing.
    for (const char* name : {"colour/tx_0_0.png", "colour/tx_1_0.png"})
        writeResource(name, engine::encodePng(engine::Bitmap(4, 2, 3)));
    const TextureRepository textures{{.folder = "colour", .mipmaps = true}, {"normal"}, {"colour"}};
    const auto askedEarly = textures.color.find("tx_1_0");
    ASSERT_TRUE(askedEarly);

    root().addChild().add<TileTexturePreloader>({._textureRepository = textures, ._level = 0});
    const auto& loaded = *textures.color.loaded;
    ASSERT_TRUE(runUntil([&] { return loaded.contains("tx_0_0") && textures.specular.loaded->size() == 2; }));
    const engine::Texture* ahead = loaded.at("tx_0_0").get();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->width(), 4);
    EXPECT_EQ(textures.color.find("tx_0_0").get(), ahead);
    EXPECT_FALSE(textures.color.find("tx_0_0"));
    EXPECT_FALSE(loaded.at("tx_1_0"));
    EXPECT_FALSE(textures.normal.find("tx_0_0"));
    EXPECT_TRUE(textures.specular.find("tx_1_0"));
}

}  // namespace
}  // namespace kav::view::orbitalPage::earth
