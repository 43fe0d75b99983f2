/*
 * Draws small scenes and checks the pixels that come out, as well as the texts reported as shown
 * and whether a frame was drawn at all. The tests share a canvas without a camera and look at
 * single points, at counts along a column or at the bounds of everything drawn. Where a test draws
 * several cases in turn, each is hidden afterwards so that it leaves no ink in the next.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "support/picture_test.h"

namespace engine {
namespace {

constexpr Color RED = Color::hex(0xFF0000);
constexpr Color GREEN = Color::hex(0x00FF00);
constexpr Color BLUE = Color::hex(0x0000FF);

/// Eight pixels square: green, with a red border two wide.
Bitmap framedSquare() {
    Bitmap bitmap(8, 8, 3);
    // The smallest distance to an edge picks the channel: pixel (1, 4) has 1 and turns red, (2, 2)
    // has 2 and turns green. That leaves a green middle four pixels square.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bitmap.pixel(x, y)[std::min({x, y, 7 - x, 7 - y}) < 2 ? 0 : 1] = 255;
    return bitmap;
}

class UiPictureTest : public support::PictureTest {
protected:
    static Image& addFill(SceneObject& parent, const Rect& place, Color color) {
        return addBox(parent, place).add<Image>({.color = color});
    }

    /// Of the pixels of a column, how many have that colour.
    int countIn(int x, Color color) const {
        int count = 0;
        for (int y = 0; y < screen().height; ++y) count += shows(x, y, color) ? 1 : 0;
        return count;
    }

    SceneObject& canvas = addCanvas(root());
};

TEST_F(UiPictureTest, ChildrenSiblingsAndCanvasesAreDrawnInOrder) {
    Image& parent = addFill(canvas, {0, 0, 60, 10}, RED);
    addFill(parent.object(), {10, 0, 50, 10}, GREEN);
    addFill(canvas, {20, 0, 40, 10}, BLUE);
    addFill(addCanvas(root(), {.sortingOrder = 1}), {30, 0, 10, 10}, WHITE);
    addFill(addCanvas(root(), {.sortingOrder = -1}), {0, 0, 70, 10}, GREEN);

    auto& camera = root().addChild().add<Camera>({._orthographic = true});
    camera.transform().setLocalPosition({0, 0, -10});
    addFill(addCanvas(root(), {.camera = camera, .sortingOrder = 5}), {0, 0, 80, 10}, RED);

    draw();
    // Each fill is sampled in the middle of a ten pixel step. At 65 the canvas of order -1 shows,
    // since the fixture's ends at 60. At 75 only the camera's canvas is left: despite its order of
    // 5 it lies beneath all the others.
    const std::vector<Color> expected{RED, GREEN, BLUE, WHITE, BLUE, BLUE, GREEN, RED, BLACK};
    for (int i = 0; i < std::ssize(expected); ++i) EXPECT_TRUE(shows(10 * i + 5, 5, expected[i]));
}

TEST_F(UiPictureTest, ClipsNestAndEndWithTheirObject) {
    SceneObject& outer = addBox(canvas, {10, 10, 50, 50});
    outer.add<RectClip>();
    // On the screen this spans 40 to 140 across and -10 to 30 up. The outer clip spans 10 to 60
    // both ways, so a square of 20 at (40, 10) remains.
    SceneObject& inner = addBox(outer, {30, -20, 100, 40});
    inner.add<RectClip>();
    addFill(inner, {-100, -100, 400, 400}, RED);
    draw();
    EXPECT_EQ(inkBounds(), (Rect{40, 10, 20, 20}));

    addFill(canvas, {100, 10, 10, 10}, GREEN);
    draw();
    EXPECT_TRUE(shows(105, 15, GREEN));
}

TEST_F(UiPictureTest, ColourTintAndGroupsMultiply) {
    addFill(canvas, {0, 0, 20, 20}, BLUE);
    SceneObject& outer = addBox(canvas, {0, 0, 20, 20});
    outer.add<CanvasGroup>({.alpha = 0.5f});
    Image& image = addFill(outer, {0, 0, 20, 20}, {1, 1, 0, 0.8f});
    image.object().add<CanvasGroup>({.alpha = 0.5f});
    // The alphas multiply to 0.8 * 0.5 * 0.5 = 0.2 and the tint halves green. Over blue that gives
    // 0.2 red, 0.1 green and 0.8 of the blue.
    image.setTint({1, 0.5f, 1, 1});
    draw();
    EXPECT_TRUE(shows(10, 10, {0.2f, 0.1f, 0.8f}));
}

TEST_F(UiPictureTest, HairlinesAndFramesAreWholePixelsAtAnyScale) {
    for (const float scale : {0.8f, 1.35f, 3.125f, 4.375f}) {
        SceneObject& scaled = addCanvas(root());
        scaled.add<CanvasScaler>({.scaleFactor = scale});
        const Color half = WHITE.withAlpha(0.5f);
        // Half transparent lines give away any error: a row covered twice would be brighter than
        // half and a blurred edge darker, and neither would be counted.
        for (int line = 0; line < 5; ++line) addFill(scaled, {0, 1 + 4.3f * static_cast<float>(line), 5, 1}, half);
        SceneObject& panel = addFill(scaled, {10.3f, 2.4f, 20, 15}, RED).object();
        panel.add<Image>({.color = BLUE.withAlpha(0.5f), .outline = 1});
        draw();

        // One unit must come out as the nearest whole number of pixels: 1 at 0.8 and 1.35, 3 at
        // 3.125, 4 at 4.375.
        const auto thickness = static_cast<int>(std::lround(scale));
        EXPECT_EQ(countIn(1, {0.5f, 0.5f, 0.5f}), 5 * thickness) << scale;
        EXPECT_EQ(countIn(1, BLACK), 100 - 5 * thickness) << scale;

        const Color border{0.5f, 0, 0.5f};
        const auto middle = static_cast<int>(20 * scale);
        // The height is taken from the picture, since rounding the panel's edges decides it. This
        // column crosses only the upper and lower border, while the one at the left edge is border
        // all the way.
        const int height = 100 - countIn(middle, BLACK);
        EXPECT_EQ(countIn(middle, border), 2 * thickness) << scale;
        EXPECT_EQ(countIn(middle, RED), height - 2 * thickness) << scale;
        EXPECT_EQ(countIn(static_cast<int>(std::lround(10.3f * scale)), border), height) << scale;
        scaled.setActive(false);
    }
}

TEST_F(UiPictureTest, SpritesAreSlicedOrKeptInProportion) {
    const Sprite sprite(framedSquare(), Vector2(8));
    // Slicing wins over the kept proportion, so the sprite fills the whole box with borders still
    // two pixels wide, four red pixels in a column. Unsliced, it becomes a square of 40 in the
    // middle, 30 in from the left.
    auto& image = addBox(canvas, {10, 10, 100, 40}).add<Image>({.sprite = sprite.sliced(2), .preserveAspect = true});
    draw();
    EXPECT_EQ(inkBounds(), (Rect{10, 10, 100, 40}));
    EXPECT_EQ(countIn(60, RED), 4);
    EXPECT_EQ(countIn(60, GREEN), 36);

    image.setSprite(sprite);
    draw();
    EXPECT_EQ(inkBounds(), (Rect{40, 10, 40, 40}));

    image.setNativeSize();
    draw();
    EXPECT_EQ(inkBounds(), (Rect{10, 10, 8, 8}));
}

TEST_F(UiPictureTest, RawImagesFitTheirTexture) {
    struct Case {
        TextureFit fit;
        Rect ink;
        Color nearBottom;
        Color nearLeft;
    };
    const auto texture = std::make_shared<Texture>(framedSquare());
    // Stretched, the border is 20 pixels wide at the sides and 5 high. Contain leaves a square of
    // 20 with nothing at the far left. Cover scales to 80 by 80 and keeps the middle 20 rows,
    // which loses the lower border but not the left one.
    for (const Case& test : {Case{TextureFit::Stretch, {70, 40, 80, 20}, RED, RED},
                             Case{TextureFit::Contain, {100, 40, 20, 20}, RED, BLACK},
                             Case{TextureFit::Cover, {70, 40, 80, 20}, GREEN, RED},
                             Case{TextureFit::Backdrop, {70, 40, 80, 20}, GREEN, GREEN}}) {
        auto& image = addBox(canvas, {70, 40, 80, 20}).add<RawImage>({.texture = texture, .fit = test.fit});
        draw();
        EXPECT_EQ(inkBounds(), test.ink);
        EXPECT_TRUE(shows(110, 41, test.nearBottom));
        EXPECT_TRUE(shows(72, 50, test.nearLeft));
        // Without a texture the image draws nothing, so the next case's ink bounds are its own.
        image.setTexture(nullptr);
    }
}

TEST_F(UiPictureTest, TextStaysInItsRectangleAndIsListedWhereItShows) {
    canvas.add<CanvasScaler>({.scaleFactor = 2});
    SceneObject& holder = addBox(canvas, {0, 0, 40, 50});
    auto& text = addBox(holder, {10, 10, 70, 30}).add<Text>({.text = "Southern Cross Relay"});
    draw();
    const Rect ink = inkBounds();
    EXPECT_NEAR(ink.x, 21, 2);
    EXPECT_NEAR(ink.max().x, 150, 10);
    EXPECT_NEAR(ink.center().y, 50, 2);

    const auto shown = shownTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Southern Cross Relay");
    // The upper corner of the ink is one past the last pixel, hence the step back.
    EXPECT_TRUE(shown[0].screenBounds.contains(ink.min()) && shown[0].screenBounds.contains(ink.max() - 1.f));

    holder.add<RectClip>();
    EXPECT_NEAR(shownTexts().at(0).screenBounds.max().x, 80, 0.01);
    auto& group = holder.add<CanvasGroup>({.alpha = 0});
    EXPECT_TRUE(shownTexts().empty());
    group.setAlpha(1);
    // Alpha is back at 1, so only the position can hide the text now: 45 units are 90 pixels,
    // beyond the clip's edge at 80.
    text.rect().setAnchoredPosition({45, 10});
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(UiPictureTest, AFrameIsDrawnOnlyAfterAChange) {
    Image& image = addFill(canvas, {0, 0, 50, 50}, RED);
    auto& text = addBox(canvas, {0, 0, 50, 50}).add<Text>({.text = "a"});
    auto& group = canvas.add<CanvasGroup>();
    const std::vector<std::function<void()>> changes{
        [&] { image.setColor(GREEN); },
        [&] { image.setEnabled(false); },
        [&] { text.setText("b"); },
        [&] { text.setFontSize(20); },
        [&] { text.setAnchor(TextAnchor::UpperRight); },
        [&] { group.setAlpha(0.5f); },
        [&] { canvas.get<Canvas>().setEnabled(false); },
    };
    // Each change must alter the picture the first time and, made again with the same value, cause
    // no drawing. The changes add up, so the one that switches off the whole canvas has to be
    // last.
    for (size_t i = 0; i < changes.size(); ++i) {
        const Bitmap before = draw();
        changes[i]();
        EXPECT_FALSE(draw() == before) << i;
        changes[i]();
        runFrames();
        EXPECT_FALSE(renderer().lastFrame().drawn) << i;
    }
}

}  // namespace
}  // namespace engine
