/*
 * Draws sprites, rectangles, textures and text, then checks single pixels, the bounds of what was
 * drawn and what the renderer reports about its last frame. Scene tests place objects before a
 * camera with the helpers of the base class. Overlay tests hand paint a function, which is kept
 * and run from drawOverlay when the renderer asks for the overlay. The atlas is also driven
 * directly, with a device of its own, to count how often it is emptied.
 */
#include "core/errors.h"
#include "engine/image/codec.h"
#include "engine/render/gl/device.h"
#include "engine/render/quad_batch.h"
#include "engine/render/quads/atlas.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "stage.h"

namespace engine {
namespace {

// The fixture is itself the overlay it registers, so a test needs to supply no more than the
// painting function.
class Quads : public Stage, private Overlay {
protected:
    /// Draws an overlay whose origin is the lower left pixel.
    void paint(std::function<void(QuadBatch&)> painter) {
        // An empty painter means that the overlay is not registered yet. A second call in the same
        // test swaps the function and must not add the overlay again.
        if (!_painter) renderer().addOverlay(*this);
        // The function is kept after this call, so what it captures by reference has to live as
        // long as frames are drawn with it.
        _painter = std::move(painter);
        renderer().invalidate();
        draw();
    }

    /// Red with a white frame of one unit, ten units wide.
    const Sprite framed{bitmapOf(80,
                                 [](int x, int y) {
                                     // Eight of the 80 pixels make one of the ten units. The
                                     // smallest distance to an edge decides: at x = 7 it is at
                                     // most 7, so white, while x = 8 with y = 40 gives 8, so red.
                                     return std::min({x, y, 79 - x, 79 - y}) < 8 ? WHITE : RED;
                                 }),
                        {10, 10}};

private:
    void drawOverlay(QuadBatch& batch) override {
        Matrix4 fromCorner(1);
        // Moves the origin from the middle of the picture to its corner. The clip is not moved
        // along: tests give it from the middle, so its x of -100 is pixel 0.
        fromCorner[3] = {-100, -50, 0, 1};
        batch.setTransform(fromCorner);
        _painter(batch);
    }

    std::function<void(QuadBatch&)> _painter;
};

TEST_F(Quads, BlendBySortingOrderThenDistanceThenHierarchyInOneDrawCall) {
    flatCamera();
    // Farther from the camera at z = -10 than the green card in the same place, and yet on top,
    // since the sorting order counts before the distance.
    card({-50, 0, 5}, 10, RED).setSortingOrder(1);
    card({-50, 0, 0}, 10, GREEN);
    // Added before the opaque green card behind it, so the even mix of red and green appears only
    // if distance decides, not the order of adding.
    card({0, 0, 0}, 10, RED.withAlpha(0.5f));
    card({0, 0, 5}, 10, GREEN);
    card({50, 0, 0}, 10, GREEN);
    // Same order and same distance as the green card, which leaves the hierarchy to decide: the
    // later sibling covers the earlier.
    card({50, 0, 0}, 10, RED);
    // Text at a depth between the cards must join their draw call rather than split it.
    at({0, 40, 2}).add<TextMesh>({._text = "between"});
    runFrames();
    EXPECT_EQ(renderer().lastFrame().drawCalls, 1);
    draw();
    EXPECT_TRUE(shows(50, 50, RED));
    EXPECT_TRUE(shows(100, 50, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(shows(150, 50, RED));

    // This camera draws over the first one and ignores distance, so at the origin the green card,
    // added after the red, now covers it although it is farther away.
    flatCamera({._order = 1, ._sorting = Sorting::Hierarchy});
    draw();
    EXPECT_TRUE(shows(100, 50, GREEN));
}

TEST_F(Quads, PassBehindAMaskOnlyWhenTheyAskTo) {
    flatCamera({._background = BLUE});
    const auto tested = Material::depthTestedQuads();
    card({-30, 0, 1}, 10, RED).setMaterial(tested);
    card({0, 0, -1}, 10, RED).setMaterial(tested);
    card({30, 0, 1}, 10, RED);
    // Writes depth at z = 0 and no colour. The tested card at z = 1 loses against it and leaves
    // the blue background, the one at z = -1 passes, and the untested card shows although it lies
    // behind.
    at({0, 0, 0}).add<MeshRenderer>({square(90), Material::flat(WHITE, {.blend = Blend::DepthOnly})});
    draw();
    EXPECT_TRUE(shows(70, 50, BLUE));
    EXPECT_TRUE(shows(100, 50, RED));
    EXPECT_TRUE(shows(130, 50, RED));
}

TEST_F(Quads, LieOnWholePixelsAndStayWithinTheClip) {
    paint([](QuadBatch& batch) { batch.fill({10.3f, 20.4f, 30.4f, 0.7f}, WHITE); });
    // The edges are rounded, not the size: 10.3 and 40.7 become 10 and 41, which is 31 wide, and
    // 20.4 and 21.1 become 20 and 21, so a height of 0.7 still fills one row.
    EXPECT_EQ(inkBounds(), (Rect{10, 20, 31, 1}));
    EXPECT_TRUE(shows(10, 20, WHITE));

    paint([&](QuadBatch& batch) {
        // Ends at pixel 25, so of a sprite on pixels 10 to 30 a width of 15 remains.
        batch.setClip(Rect{-100, -50, 25, 100});
        batch.drawSprite(framed, {10.4f, 10.4f, 20, 20}, WHITE);
    });
    EXPECT_EQ(inkBounds(), (Rect{10, 10, 15, 20}));
    EXPECT_TRUE(shows(11, 20, WHITE));
    // At twice its size the frame is two pixels thick, pixels 10 and 11. The clip has to cut the
    // sprite, not squeeze it, or the red would begin elsewhere.
    EXPECT_TRUE(shows(12, 20, RED));
    EXPECT_TRUE(shows(24, 20, RED));
}

TEST_F(Quads, ShowALargeDrawingMuchSmallerWithItsEdgesAsCrisp) {
    // Thirty of its pixels to each of the screen's: red up to a pixel's edge, then green for half a pixel, then blue.
    const Sprite large(bitmapOf(480, [](int x, int) { return x < 180 ? RED : x < 195 ? GREEN : BLUE; }), {16, 16});
    paint([&](QuadBatch& batch) { batch.drawSprite(large, {0, 0, 16, 16}, WHITE); });
    EXPECT_TRUE(shows(5, 8, RED));
    // Pixel 6 covers columns 180 to 209, of which 15 are green and 15 blue. Its neighbours must
    // stay pure, so the reduction may not take in columns beyond a pixel's own.
    EXPECT_TRUE(shows(6, 8, {0, 0.5f, 0.5f}));
    EXPECT_TRUE(shows(7, 8, BLUE));
}

TEST_F(Quads, StandUprightAndBlendWithoutDarkFringes) {
    // Row 0 is the top of a bitmap, so the stripes belong in the upper half on the screen. The
    // clear pixels are red on purpose: were colours averaged before being weighted by alpha, that
    // red would show.
    const Bitmap picture = bitmapOf(64, [](int x, int y) { return y < 32 && x % 2 == 0 ? WHITE : RED.withAlpha(0); });
    const Texture texture(picture);
    const Sprite sprite(picture, {8, 8});
    paint([&](QuadBatch& batch) {
        batch.fill({0, 0, 200, 100}, BLUE);
        batch.drawSprite(sprite, {0, 0, 32, 32}, WHITE);
        batch.drawTexture(texture, {100, 0, 32, 32}, WHITE);
    });
    for (const int x : {16, 116}) {
        // Two columns fall on one pixel, one white and one clear, which is half white over blue.
        EXPECT_TRUE(shows(x, 24, {0.5f, 0.5f, 1}));
        EXPECT_TRUE(shows(x, 8, BLUE));
    }
}

TEST_F(Quads, KeepTheBorderOfASlicedSpriteThatIsStretched) {
    flatCamera();
    // The scale makes 160 by 20 pixels of the ten units. The border of one unit follows the
    // smaller factor and is two pixels thick on both axes; a plain stretch would make it 16 wide
    // at the sides.
    at({0, 0, 0}).add<SpriteRenderer>({._sprite = framed.sliced(1)}).transform().setLocalScale({16, 2, 1});
    draw();
    EXPECT_EQ(inkBounds(), (Rect{20, 40, 160, 20}));
    EXPECT_TRUE(shows(21, 50, WHITE));
    EXPECT_TRUE(shows(22, 50, RED));
    EXPECT_TRUE(shows(177, 57, RED));
    EXPECT_TRUE(shows(177, 58, WHITE));
}

TEST_F(Quads, AreSharpAgainOnceTheyStopGrowing) {
    flatCamera();
    SceneObject& object = at({0, 0, 0});
    object.add<SpriteRenderer>({._sprite = framed});
    object.add<TextMesh>({._text = "KAV", ._fontSize = 6});
    object.transform().setLocalScale({3, 3, 1});
    const Bitmap atRest = draw();

    // Starts at zero and at a width far below a pixel, which must do no harm, and ends at the very
    // scale of the picture taken at rest.
    for (const float scale : {0.f, 1e-6f, 0.4f, 1.7f, 2.9f, 3.f}) {
        object.transform().setLocalScale({scale, 3, 1});
        runFrames();
    }
    // Right after growing, the picture still differs from the one at rest; further drawing without
    // another change has to bring it back exactly, and then come to an end.
    EXPECT_NE(renderer().readPixels(), atRest);
    EXPECT_EQ(draw(), atRest);
    EXPECT_FALSE(renderer().lastFrame().drawn);
}

TEST_F(Quads, AreAllDrawnWhenTheAtlasOverflowsWithinAFrame) {
    const Bitmap halves = bitmapOf(700, [](int x, int) { return x < 350 ? RED : GREEN; });
    const Sprite large(halves, {700, 700});
    paint([&](QuadBatch& batch) {
        for (int i = 0; i < 7; ++i) {
            const auto step = static_cast<float>(i);
            batch.setClip(Rect{-100 + 10 * step, -50, 10, 100});
            // The widths run from 690 to 696, so no two drawings are alike. An atlas of 2048
            // texels holds two of them beside and above one another, four in all, so seven
            // overflow it. Odd ones begin at -500, which brings their green half, from about -155
            // on, under the strip.
            batch.drawSprite(large, {i % 2 == 0 ? 0.f : -500.f, 0, 690 + step, 690}, WHITE);
            // A fill after each sprite shows that quads queued around an overflow survive it too.
            batch.fill({0, 0, 200, 5}, BLUE);
        }
    });
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(shows(10 * i + 5, 50, i % 2 == 0 ? RED : GREEN));
        EXPECT_TRUE(shows(10 * i + 5, 2, BLUE));
    }
}

TEST_F(Quads, FillASmallAtlasUntilItHasTheUsualSizeAndThenStartAfresh) {
    draw();  // For a graphics context.
    Device device;
    int emptyings = 0;
    // Counts the calls by which the atlas tells its user that places handed out before no longer
    // hold.
    Atlas atlas(device, [&] { ++emptyings; });
    const Sprite block(bitmapOf(500, [](int, int) { return RED; }), {500, 500});
    // Each on a shelf of 512 texels: four fill 1024 texels, sixteen fill 2048.
    int added = 0;
    const auto add = [&](int count) {
        // The remainder and the quotient by five give a different size for each number, 500 by
        // 500, then 499 by 500 and so on, so no request is met by an earlier entry.
        for (const int last = added + count; added < last; ++added)
            atlas.sprite(block.picture(), 500 - added % 5, 500 - added / 5);
    };

    add(4);
    EXPECT_EQ(std::pair(atlas.width(), emptyings), std::pair(1024, 0));
    add(1);
    EXPECT_EQ(std::pair(atlas.width(), emptyings), std::pair(2048, 1));
    runFrames(3);
    // The fifth block is still there, so these make at least seventeen where sixteen fit. The
    // width stays at 2048 and the atlas is emptied instead.
    add(16);
    EXPECT_EQ(std::pair(atlas.width(), emptyings), std::pair(2048, 2));
}

TEST_F(Quads, KeepOnlyTheAlphaOfAWhiteSpriteAndDrawItAsWithAllFourChannels) {
    const auto fading = [](int x, int) { return WHITE.withAlpha(static_cast<float>(x) / 79); };
    const Sprite white(bitmapOf(80, fading), {80, 80});
    // Coloured in its top left corner alone.
    const Sprite marked(bitmapOf(80, [&](int x, int y) { return x + y == 0 ? RED : fading(x, y); }), {80, 80});
    EXPECT_EQ(white.picture().premultiplied.channels(), 1);
    EXPECT_EQ(marked.picture().premultiplied.channels(), 4);

    const Color tint{1, 0.5f, 0.25f, 0.8f};
    paint([&](QuadBatch& batch) {
        batch.drawSprite(white, {0, 0, 30, 30}, tint);
        batch.drawSprite(marked, {50, 0, 30, 30}, tint);
    });
    // Rows from 20 up are left out, because the red corner of the marked sprite lies in the
    // topmost ones.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(pixel(x, y), pixel(x + 50, y)) << x << ", " << y;
    // Drawn, and fading to the left.
    EXPECT_GT(pixel(25, 10).r, 0.5f);
    // With the tint's alpha of 0.8 the sprite adds about 0.68 at pixel 25 and about 0.15 at pixel
    // 5.
    EXPECT_LT(pixel(5, 10).r, pixel(25, 10).r - 0.3f);
}

TEST_F(Quads, ShowAPackagedSpriteAtTheSizeOfItsDrawing) {
    EXPECT_EQ(Sprite::named("search").size(), Vector2(24));
    EXPECT_EQ(Sprite::named("search"), Sprite::named("search"));
    EXPECT_THROW(Sprite::named("no such drawing"), core::IoError);
}

TEST_F(Quads, ReadTheSpritesAskedForAheadOneAtATimeFromTheNextFramePassingOverThoseRead) {
    // A drawing is taken from its file when its reading begins; each is drawn anew, larger, once a frame has run.
    const auto drawAll = [this](int side) {
        for (const char* name : {"a", "b", "c"})
            writeResource(std::string("sprites/") + name + ".png", encodePng(Bitmap(side, side, 4)));
    };
    const auto side = [](const char* name) { return Sprite::named(name).picture().premultiplied.width(); };
    drawAll(8);
    Sprite::readAhead({"a", "a", "b", "c"});
    // Begins reading the first name, while its file is still 8 wide.
    runFrames(1);
    drawAll(16);
    EXPECT_EQ(side("a"), 8);
    // The second "a" has been read already and must not use up the frame, so the turn falls to "b"
    // at 16.
    runFrames(1);
    drawAll(24);
    EXPECT_EQ(side("b"), 16);
    // Its turn has not come, so asking for it reads the file there and then, at 24.
    EXPECT_EQ(side("c"), 24);
}

TEST_F(Quads, ShowATextMeshWithinItsBoundsInItsColoursAndListIt) {
    flatCamera();
    auto& text = at({10, 0, 0})
                     .add<TextMesh>({._text = "H<color=#00FF00>H</color>",
                                     ._font = Font::Bold,
                                     ._fontSize = 40,
                                     ._characterSize = 5,
                                     ._anchor = TextAnchor::MiddleCenter,
                                     ._richText = true,
                                     ._color = RED});
    text.transform().setLocalScale({2, 2, 1});
    // This text and the next are left out of the list below, one for lying off the screen and one
    // for being fully transparent.
    at({500, 0, 0}).add<TextMesh>({._text = "beside the screen"});
    at({0, 0, 0}).add<TextMesh>({._text = "faded", ._color = TRANSPARENT});
    draw();

    const Rect ink = inkBounds();
    EXPECT_LT(glm::distance(ink.center(), Vector2(110, 50)), 1.5f);
    // The character size of 5 and the scale of 2 cancel to one pixel for a unit of font size, so a
    // capital is about 29 pixels high.
    EXPECT_NEAR(ink.height, 40 * 0.727f, 1);
    EXPECT_NEAR(ink.width, text.bounds().size().x - 4, 2);
    EXPECT_TRUE(shows(static_cast<int>(ink.x) + 2, 50, RED));
    EXPECT_TRUE(shows(static_cast<int>(ink.max().x) - 3, 50, GREEN));

    const auto listed = renderer().visibleTexts();
    ASSERT_EQ(listed.size(), 1);
    // The list gives the text as shown, without its markup.
    EXPECT_EQ(listed[0].text, "HH");
    EXPECT_LT(glm::distance(listed[0].screenBounds.center(), Vector2(110, 50)), 0.01f);
}

}  // namespace
}  // namespace engine
