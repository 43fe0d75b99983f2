/*
 * Tests the blurred backdrop of panels by comparing pixels, and the switch that turns the blur off
 * on slow devices. A camera draws the scenery, the blur reads that picture into a smaller texture,
 * and each panel shows the part of it that lies behind. Several tests draw a change first with
 * whatever the blur updates by itself, then with everything invalidated, and want identical
 * pixels. The last test needs no picture, only frames of chosen lengths.
 */
#include <algorithm>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "support/picture_test.h"
#include "view/globe/camera/blur_to_render_target.h"
#include "view/globe/camera/blurred_background_controller.h"
#include "view/globe/camera/frame_rate_dependent_blur_disabler.h"

namespace kav::view::orbitalPage::camera {
namespace {

using namespace engine;

constexpr Color DENSE = Color::hex(0x0000FF);

/// A picture whose upper half is white, and a panel over its left half.
class Frost : public support::PictureTest, public testing::WithParamInterface<BlurType> {
protected:
    Frost() {
        SceneObject& scenery = root().addRect("scenery");
        scenery.add<Canvas>({.camera = eye.get<Camera>()});
        SceneObject& sky = scenery.addRect("sky");
        sky.rect().setAnchoring(alongEdge(Edge::Top, 50));
        sky.add<Image>();

        canvas.setLayer(1);
        canvas.add<Canvas>();
        panel.rect().setAnchoring(alongEdge(Edge::Left, 100));
        frost(panel);
    }

    void frost(SceneObject& glass) {
        // Glass goes on layer 1 while the scenery keeps the default layer, so the two can be drawn
        // apart and a panel need not end up in its own blur.
        glass.setLayer(1);
        glass.add<BlurredBackgroundController>({
            ._renderTextureProvider = blur,
            ._blurImage = glass.add<RawImage>({.fit = TextureFit::Backdrop}),
            ._darkenImage = glass.add<Image>(),
            ._darkenImageParameters = {TRANSPARENT, DENSE},
        });
    }

    // The blur is added to this camera's object, so the camera has to be declared first.
    SceneObject& eye = root().addChild().add<Camera>({._orthographic = true, ._nearClip = -1, ._layers = 1}).object();
    BlurToRenderTarget& blur =
        eye.add<BlurToRenderTarget>({.downsample = 2, ._blurType = GetParam(), ._blurShader = {"blur"}});
    SceneObject& canvas = root().addRect("canvas");
    SceneObject& panel = canvas.addRect("panel");
};

TEST_P(Frost, APanelShowsWhatIsBehindItBlurredAndTheRestStaysSharp) {
    draw();
    // The panel is 100 wide and the blur halves that; the texture does not span the whole screen.
    EXPECT_EQ(blur.target()->width(), 50);
    EXPECT_TRUE(shows(50, 98, WHITE, 8));
    // Rows count from the bottom, and the white begins at row 50. Blurred, that edge is a middle
    // grey, while beside the panel row 50 is pure white and row 49 pure black.
    EXPECT_TRUE(shows(50, 50, Color::hex(0x808080), 16));
    EXPECT_TRUE(shows(50, 1, BLACK, 8));
    EXPECT_TRUE(shows(150, 50, WHITE));
    EXPECT_TRUE(shows(150, 49, BLACK));

    blur.toggleEnabled();
    draw();
    EXPECT_TRUE(shows(50, 50, DENSE));
}

TEST_P(Frost, NothingIsBlurredWhileNoPanelShowsAndAPanelThatReturnsIsUpToDate) {
    draw();
    panel.setActive(false);
    root().findDescendant("scenery")->setActive(false);
    draw();
    EXPECT_FALSE(blur.isWanted());

    panel.setActive(true);
    draw();
    // White was here before the scenery went, so a blur kept from the first drawing would show.
    EXPECT_TRUE(shows(50, 98, BLACK));
}

TEST_P(Frost, WhileThePictureChangesAMovingPanelShowsWhatIsNowBehindIt) {
    draw();
    panel.rect().setAnchoring(alongEdge(Edge::Right, 100));
    root().findDescendant("sky")->get<Image>().setColor(Color::hex(0xFF0000));
    runFrames();
    // Taken before the invalidation, as it is the picture that the full redraw is measured
    // against.
    const Bitmap changing = takePicture();
    EXPECT_TRUE(shows(150, 98, Color::hex(0xFF0000), 8));
    EXPECT_TRUE(shows(50, 50, Color::hex(0xFF0000)));

    // At rest the whole picture is blurred again, and it has to be the same.
    renderer().invalidate();
    runFrames();
    // Had no new frame been drawn, the comparison below would hold for any picture.
    EXPECT_TRUE(renderer().lastFrame().drawn);
    EXPECT_TRUE(std::ranges::equal(takePicture().pixels(), changing.pixels()));
}

TEST_P(Frost, WhileThePictureChangesWhatIsKeptOfItServesWhoeverShowsTheBlur) {
    // Turned upright, so that panels at the top leave beneath them room that the blur does not read.
    draw();
    engine().setScreen({200, 300});
    panel.rect().setAnchoring(pinned({0, 1}, {60, 40}));
    SceneObject& other = canvas.addRect("other panel");
    other.rect().setAnchoring(pinned({1, 1}, {60, 40}));
    frost(other);
    // Shows the whole blur, not what lies behind it.
    SceneObject& thumbnail = canvas.addRect("thumbnail");
    thumbnail.setLayer(1);
    // A quarter of the 200 by 300 screen each way, so the whole blur fits without distortion.
    thumbnail.rect().setAnchoring(pinned({0.5f, 0}, {50, 75}));
    auto& thumbnailImage = thumbnail.add<RawImage>();
    draw();

    // The changes add up: the other panel stays hidden in the third case, which therefore has one
    // panel and the thumbnail. Each sky colour differs from the one before, so there is always
    // something to blur anew.
    const struct {
        const char* shown;
        std::function<void()> change;
        Color sky;
    } cases[] = {
        {"in two panels", [] {}, Color::hex(0xFF0000)},
        {"in one panel", [&] { other.setActive(false); }, Color::hex(0x00FF00)},
        {"in a panel and a thumbnail", [&] { thumbnailImage.setTexture(blur.target()); }, Color::hex(0x0000FF)},
    };
    for (const auto& shown : cases) {
        shown.change();
        // Lets the new arrangement settle, so that the sky's colour is all that changes in the
        // frame under test.
        draw();
        root().findDescendant("sky")->get<Image>().setColor(shown.sky);
        runFrames();
        const Bitmap changing = takePicture();

        renderer().invalidate();
        runFrames();
        EXPECT_TRUE(std::ranges::equal(takePicture().pixels(), changing.pixels())) << shown.shown;
    }
}

INSTANTIATE_TEST_SUITE_P(, Frost, testing::Values(BlurType::StandardGauss, BlurType::SgxGauss));

// Has no work of its own, so the test alone decides when start-up is over, by raising startupDone.
struct IdleStartUp final : services::task::StartupTaskExecutorService {
    void execute(std::shared_ptr<halcyra::async::AnyTask>, std::string) override {}
    int pendingTaskCount() const override { return 0; }
};

using BlurDisabler = support::EngineTest;

TEST_F(BlurDisabler, OnlySteadilySlowFramesAfterStartUpSwitchTheBlurOff) {
    const struct {
        double evenFrames, oddFrames;
        bool blurStays;
    } cases[] = {{0.05, 0.05, true}, {0.1, 0.1, false}, {0.02, 0.2, true}};
    for (const auto& timing : cases) {
        SceneObject& object = root().addChild();
        auto& blur = object.add<BlurToRenderTarget>();
        // A handle and not a reference, because the component is gone by the end of each case,
        // whichever way it decided.
        const Handle<FrameRateDependentBlurDisabler> disabler =
            object.add<FrameRateDependentBlurDisabler>({._blurToRenderTarget = blur});
        const auto startUp = std::make_shared<IdleStartUp>();
        disabler->setup(startUp);
        const auto runSixSeconds = [&] {
            const double end = gameTime() + 6;
            for (int frame = 0; gameTime() < end; ++frame) {
                clock->advance(frame % 2 ? timing.oddFrames : timing.evenFrames);
                engine().runFrame();
            }
        };

        // Even frames of 0.1 seconds must not count before start-up is done.
        runSixSeconds();
        EXPECT_TRUE(blur.enabled());
        startUp->startupDone.raise();
        runSixSeconds();
        EXPECT_EQ(blur.enabled(), timing.blurStays) << timing.evenFrames;
        EXPECT_FALSE(disabler);
    }
}

}  // namespace
}  // namespace kav::view::orbitalPage::camera
