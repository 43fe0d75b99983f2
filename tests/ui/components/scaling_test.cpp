/*
 * Covers how the interface adapts to the screen, by changing the engine's screen or an anchor and
 * reading sizes, positions and notifications afterwards, and also tests the text helpers. The
 * answer on being mobile and the language table are read through static calls and so are shared
 * state: the component that was added supplies them. Followers and detectors notice a change as
 * frames run, so these tests run frames after setting a screen.
 */
#include <vector>

#include "engine/ui/anchoring.h"
#include "engine/ui/text.h"
#include "ui/components/canvas_test.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/common/mobile_detector.h"
#include "ui/components/common/text_space_insertor.h"
#include "ui/components/i18n/localization_manager.h"
#include "ui/components/layout/aligners.h"
#include "ui/components/layout/screen_follower.h"
#include "ui/components/layout/screen_size_changed_detector.h"
#include "ui/components/scaling/dpi_transform_scaler.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"

namespace kav::ui::utils {
namespace {

using namespace engine;
using view::MobileDetector;
using view::utils::ShadowedTextMesh;
using Scaling = support::CanvasTest;
using Texts = support::CanvasTest;

// The size is the diagonal over the density: 1080 x 1920 at 420 is about 5.2 inches and mobile,
// 1200 x 1920 at 240 about 9.4, and 360 x 480 at 100 exactly 6, which is no longer under the
// limit. A density of 0 counts as not mobile. The answer is taken when a detector is added and
// outlasts the later change to a much larger screen.
TEST_F(Scaling, AScreenUnderSixInchesIsMobileForGood) {
    const std::pair<Screen, bool> cases[] = {
        {{1080, 1920, 420}, true}, {{1200, 1920, 240}, false}, {{360, 480, 100}, false}, {{320, 200, 0}, false}};
    for (const auto& [screen, mobile] : cases) {
        engine().setScreen(screen);
        root().addChild().add<MobileDetector>({._debugForceMobile = true});
        EXPECT_EQ(MobileDetector::isMobile(), mobile) << screen.dpi;
        engine().setScreen({4000, 3000, 96});
        EXPECT_EQ(MobileDetector::isMobile(), mobile);
    }
}

// Here the scale is what the screen height allows: 1920 / 600 = 3.2, 1920 / 960 = 2 and 1920 /
// 3840 = 0.5. The last shows that a module too tall for the screen is shrunk.
TEST_F(Scaling, AModuleGrowsWithTheDensityAsFarAsTheScreenAllows) {
    for (const auto& [dpi, height, scale] : {std::tuple{480.f, 600.f, 3.2f}, {480, 960, 2}, {140, 3840, 0.5f}}) {
        engine().setScreen({1080, 1920, dpi});
        EXPECT_FLOAT_EQ(box(canvas(), {100, height}).object().add<UIModuleScaler>().moduleScale(), scale);
    }
}

TEST_F(Scaling, AModulesTextKeepsItsPlaceAndIsDrawnLarger) {
    SceneObject& module = box(canvas(), {200, 100}, {10, 20}).object();
    Text& text = module.addRect().add<Text>({.style = {.size = 15}, .bestFit = BestFit{10, 20}});
    text.rect().setAnchoring(stretched(Padding::all(10)));
    auto& scaler = module.add<UIModuleScaler>();

    scaler.forceScale(3);
    // A forced scale counts from the original size and replaces the one before, so the result is
    // 1.5 and not 4.5.
    scaler.forceScale(1.5f);
    EXPECT_EQ(module.rect().anchoredPosition(), Vector2(15, 30));
    // 15 * 1.5 is 22.5, and the font size is cut to a whole number.
    EXPECT_EQ(text.fontSize(), 22);
    EXPECT_EQ(text.bestFit(), (BestFit{15, 30}));
    const Rect onScreen = EngineUIHelper::RectTransformToScreenSpace(text.rect());
    // Screen space counts down from the top: 400 is the middle, the module's centre lies 30 above
    // it, and half the text's height is (100 - 20) * 1.5 / 2 = 60. The width is (200 - 20) * 1.5 =
    // 270.
    EXPECT_NEAR(onScreen.y, 400 - 30 - 60, 0.01);
    EXPECT_NEAR(onScreen.width, 270, 0.01);
}

TEST_F(Scaling, AnObjectInPixelsGrowsOnlyOnTheDevicesItIsMeantFor) {
    engine().setScreen({2560, 1600, 300});
    // Must follow setScreen(), because it measures the screen as it is added. At about 10 inches
    // this one is not mobile, so the scaler meant for mobiles leaves its scale at 0.
    root().addChild().add<MobileDetector>();
    SceneObject& marker = root().addChild();
    auto& title = marker.addChild().add<ShadowedTextMesh>({._fontSize = 12});

    EXPECT_EQ(marker.add<DPITransformScaler>({._profileTarget = DPITransformScaler::Target::MOBILE}).moduleScale(), 0);
    EXPECT_EQ(marker.add<DPITransformScaler>().moduleScale(), 2);
    EXPECT_EQ(title.textMesh().fontSize(), 24);
    // The growth goes into the font size, 12 to 24, and the title itself keeps a world scale of 1;
    // otherwise it would be enlarged twice.
    EXPECT_EQ(title.transform().worldScale(), Vector3(1));
}

TEST_F(Scaling, AnAlignerFollowsItsAnchorForSixFrames) {
    RectTransform& anchor = box(canvas()).rect();
    Transform& aligned = box(canvas()).object().add<HorizontalAligner>({anchor, 10.5f}).transform();
    runFrames(5);
    EXPECT_EQ(aligned.position().x, 10);
    anchor.setLocalPosition({1, 0, 0});
    runFrames();
    anchor.setLocalPosition({50, 0, 0});
    runFrames();
    EXPECT_EQ(aligned.position().x, 12);
}

TEST_F(Scaling, TurningTheScreenIsNoticedOnce) {
    int changes = 0;
    canvas().add<ScreenSizeChangedDetector>().screenSizeChanged.add([&] { ++changes; });
    runFrames(2);
    engine().setScreen({800, 1280, 96});
    runFrames(2);
    EXPECT_EQ(changes, 1);
}

// Keeps the screens it is told of in order, the first one included, so that repeats and omissions
// both show in the list.
class HeardScreens final : public ScreenFollower {
public:
    std::vector<Screen> heard;

private:
    void onScreenChanged(const Screen& screen) override { heard.push_back(screen); }
};

TEST_F(Scaling, AFollowerHearsEveryChangeOnceAndWhatItMissedWhileHiddenAsItShows) {
    auto& follower = canvas().add<HeardScreens>();
    auto& detector = canvas().add<ScreenSizeChangedDetector>();
    int resizes = 0;
    detector.screenSizeChanged.add([&] { ++resizes; });
    runFrames(2);
    const Screen denser{1280, 800, 300};
    engine().setScreen(denser);
    runFrames(2);
    EXPECT_EQ(resizes, 0) << "A density alone is no resize";

    // While disabled the follower hears nothing, so its count stays at two, the first screen and
    // the denser one; the turned screen arrives once it is enabled again.
    follower.setEnabled(false);
    const Screen turned{800, 1280, 300};
    engine().setScreen(turned);
    runFrames(2);
    ASSERT_EQ(follower.heard.size(), 2u);
    follower.setEnabled(true);
    runFrames(2);
    // Stops the test if the count is off, since the next lines index into the list.
    ASSERT_EQ(follower.heard.size(), 3u);
    EXPECT_EQ(follower.heard[1], denser);
    EXPECT_EQ(follower.heard[2], turned);
    EXPECT_EQ(resizes, 1);
}

// Spaces go between characters, not bytes, so ° and ê stay whole. The first slash is followed by a
// line break in place of a space, the second is not, and a slash at the end gets nothing after it.
TEST_F(Texts, TitlesAreSpacedOutByCharacter) {
    EXPECT_EQ(kav::utils::TextSpaceInsertor::formatTitle("3°/ê/C"), "3 ° /\nê / C");
    EXPECT_EQ(kav::utils::TextSpaceInsertor::formatTitle("A/"), "A /");
    EXPECT_EQ(kav::utils::TextSpaceInsertor::formatTitle(""), "");
}

TEST_F(Texts, AShadowedTextFadesFromItsOwnColours) {
    auto& text = root().addChild().add<ShadowedTextMesh>(
        {._textColor = WHITE.withAlpha(0.8f), ._shadowColor = BLACK.withAlpha(0.4f)});
    const TextMesh& shadow = text.object().child(0).get<TextMesh>();
    text.setAlpha(0.1f);
    // Alpha multiplies the configured colours and not the current ones: the text gets 0.8 * 0.5 =
    // 0.4 and the shadow 0.4 * 0.5 = 0.2, with no trace of the earlier 0.1.
    text.setAlpha(0.5f);
    text.setText("Lisbon");
    EXPECT_EQ(text.alpha(), 0.4f);
    EXPECT_EQ(shadow.color(), BLACK.withAlpha(0.2f));
    EXPECT_EQ(shadow.text(), "Lisbon");
}

TEST_F(Texts, TheOneLanguageTableAnswersByKey) {
    using i18n::LocalizationManager;
    // The later entry for `a` replaces `old`. Its value starts after the first equals sign, loses
    // its outer spaces, and the written-out \n in it turns into a line break.
    root().addChild("first").add<LocalizationManager>("a = old\rno entry\r\n a = x = y\\nz \n=empty\ncount={0} left");
    root().addChild("second").add<LocalizationManager>("a = other");
    // The second manager complains and its table is not used: `a` still gives the first one's text
    // below.
    EXPECT_EQ(console.take("A Localization Manager already exists : first / second"), 1);

    EXPECT_EQ(LocalizationManager::getText(""), "empty");
    // A key without an entry is answered with the key itself.
    EXPECT_EQ(LocalizationManager::getText("no entry"), "no entry");
    EXPECT_EQ(LocalizationManager::formatText("count", 3), "3 left");
    Text& text = canvas().addRect().add<Text>();
    text.object().add<i18n::TextLocalizer>("a");
    EXPECT_EQ(text.text(), "x = y\nz");
}

}  // namespace
}  // namespace kav::ui::utils
