#include "ui/screen/splash/splash_screen_controller.h"

#include "engine/platform/clock.h"
#include "engine/render/render_system.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/components/common/engine_ui_helper.h"

namespace kav::ui::screen::splashScreen {

using engine::CanvasGroup;

namespace {

/// Seconds.
constexpr double MOST_WAITED_FOR_THE_SCENE = 3;

}  // namespace

using engine::tweenAlpha;

void SplashScreenController::setProgress(float ratio) const {
    _progressBar->setValue(ratio);
}

void SplashScreenController::onFirstFrame() {
    setProgress(0);
    constexpr engine::Color UNSEEN = engine::WHITE.withAlpha(0);
    _text->setColor(UNSEEN);
    _logo->setColor(UNSEEN);
    _lines->setColor(UNSEEN);
    _progressBar->object().get<CanvasGroup>().setAlpha(0);
    _fadeIn = fadeElementsTo(1);
}

void SplashScreenController::hide() {
    // What lies beneath is drawn from now on, while the picture still hides it.
    engine::RenderSystem::current().uncover();
    startRoutine(hideAfterPause());
}

void SplashScreenController::onDestroyed() {
    engine::RenderSystem::current().uncover();
}

engine::Routine SplashScreenController::hideAfterPause() {
    utils::EngineUIHelper::changeElementAlpha(*_image, 0.99f);
    co_await engine::seconds(0.2f);
    // Where the scene's shaders are still being compiled, the splash waits for the globe rather than fade to an empty
    // screen, though never for long. The compiling takes its time on the machine's clock, whatever pace frames keep.
    const engine::SystemClock realTime;
    for (const double until = realTime.seconds() + MOST_WAITED_FOR_THE_SCENE;
         engine::RenderSystem::current().uncovering() && realTime.seconds() < until;)
        co_await engine::nextFrame();

    _fadeIn.kill();
    fadeElementsTo(0)
        .join(tweenAlpha(*_image, 0, _fadeDuration))
        .join(tweenAlpha(*_backgroundColorImage, 0, _fadeDuration));
    co_await engine::seconds(_fadeDuration + 0.1f);

    engine::destroy(object());
}

engine::Sequence SplashScreenController::fadeElementsTo(float alpha) const {
    return engine::sequence(*this)
        .append(tweenAlpha(*_text, alpha, _fadeDuration))
        .join(tweenAlpha(*_logo, alpha, _fadeDuration))
        .join(tweenAlpha(*_lines, alpha, _fadeDuration))
        .join(tweenAlpha(_progressBar->object().get<CanvasGroup>(), alpha, _fadeDuration));
}

}  // namespace kav::ui::screen::splashScreen
