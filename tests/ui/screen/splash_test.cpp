/*
 * Tests when a splash screen fades and disappears after it is told to hide. The fixture builds the
 * screen under a covered renderer, and the tests then move time on in small or large steps,
 * reading the background's alpha and whether the handle still holds.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/picture_test.h"
#include "ui/screen/splash/splash_screen_controller.h"

namespace kav::ui::screen::splashScreen {
namespace {

using namespace engine;

constexpr float FADE = 0.5f;

/// A splash screen over what a camera shows.
class Splash : public support::PictureTest {
protected:
    Splash() {
        root().addChild().add<Camera>({._orthographic = true, ._nearClip = -1});
        renderer().cover(BLACK);

        SceneObject& object = root().addRect("splash screen");
        object.add<Canvas>();
        SceneObject& bar = object.addRect("progress bar");
        bar.add<CanvasGroup>();
        splash = object.add<SplashScreenController>({
            ._image = object.addRect("picture").add<RawImage>(),
            ._backgroundColorImage = object.add<Image>({.color = Color::hex(0x0000FF)}),
            ._text = object.addRect("name").add<Text>(),
            ._logo = object.addRect("logo").add<Image>(),
            ._lines = object.addRect("orbit").add<Image>(),
            ._progressBar = bar.add<Slider>(),
            ._fadeDuration = FADE,
        });
    }

    // Looks the object up anew and dereferences the result, so call it only while the splash
    // screen exists.
    float backgroundAlpha() { return root().findDescendant("splash screen")->get<Image>().color().a; }

    Handle<SplashScreenController> splash;
};

TEST_F(Splash, ShowsNoProgressAtFirstAndGoesAPauseAndAFadeAfterItIsHidden) {
    splash->setProgress(0.5f);
    runFrames();
    EXPECT_EQ(root().findDescendant("progress bar")->get<Slider>().value(), 0);

    splash->hide();
    // The pause is 0.2 seconds: after 0.15 nothing has faded, and after 0.5 in all the fade is
    // under way.
    runSeconds(0.15);
    EXPECT_EQ(backgroundAlpha(), 1);
    runSeconds(0.1 + FADE / 2);
    EXPECT_GT(backgroundAlpha(), 0);
    EXPECT_LT(backgroundAlpha(), 1);
    // Gone the fade and a tenth of a second after the pause.
    runSeconds(FADE / 2 + 0.05 - FRAME);
    EXPECT_TRUE(splash);
    runFrames();
    EXPECT_FALSE(splash);
}

TEST_F(Splash, FadesOnlyOnceWhatItCoveredIsBackBeneathIt) {
    runFrames(30);
    splash->hide();
    // Without this the loop below could be skipped and prove nothing.
    ASSERT_TRUE(renderer().uncovering());
    int framesWaited = 0;
    // Frames far apart, so that the pause is over long before the cameras are back.
    for (; renderer().uncovering(); ++framesWaited) {
        clock->advance(0.25);
        engine().runFrame();
        EXPECT_EQ(backgroundAlpha(), 1);
    }
    // Two frames of 0.25 seconds already outlast the pause, so only the uncovering can have held
    // the fade back.
    EXPECT_GT(framesWaited, 1);

    runFrames(2);
    EXPECT_LT(backgroundAlpha(), 1);
    runSeconds(FADE + 0.1);
    EXPECT_FALSE(splash);
}

}  // namespace
}  // namespace kav::ui::screen::splashScreen
