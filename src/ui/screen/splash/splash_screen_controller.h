#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace kav::ui::screen::splashScreen {

struct SplashScreenControllerValues {
    engine::Handle<engine::RawImage> _image;
    engine::Handle<engine::Image> _backgroundColorImage;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _logo;
    engine::Handle<engine::Image> _lines;
    engine::Handle<engine::Slider> _progressBar;  ///< With a CanvasGroup beside it.
    float _fadeDuration = 0;
};

/// Covers the application while it starts.
class SplashScreenController final : public engine::Component, private SplashScreenControllerValues {
public:
    using Values = SplashScreenControllerValues;
    explicit SplashScreenController(Values values) : Values(std::move(values)) {}

    void setProgress(float ratio) const;
    /// Fades out after a short pause, and destroys its object.
    void hide();

private:
    void onFirstFrame() override;
    void onDestroyed() override;
    engine::Routine hideAfterPause();
    engine::Sequence fadeElementsTo(float alpha) const;

    engine::Tween _fadeIn;
};

}  // namespace kav::ui::screen::splashScreen
