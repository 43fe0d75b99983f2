/*
 * Builds the splash screen on a canvas of its own: a picture that fills it, with the logo, its
 * orbit, the name and a progress bar placed around the centre. The parts are made while the
 * controller's values are gathered, and the controller then has hold of each one that it fades or
 * moves. The backdrop's colour is also given to the render system.
 */
#include "recipes/splash_screen.h"

#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/resources.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "recipes/theme.h"
#include "recipes/widgets/screen_canvas.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::recipes {

using namespace engine;
using ui::screen::splashScreen::SplashScreenController;

namespace {

constexpr TextStyle NAME{.font = Font::Light, .size = 34, .letterSpacing = 0.24f, .richText = true};

SceneObject& part(SceneObject& parent, std::string name, const Anchoring& anchoring) {
    SceneObject& object = parent.addRect(std::move(name));
    object.rect().setAnchoring(anchoring);
    return object;
}

// Offsets count upwards from the middle of the screen, so the bar at -76 lies beneath the name at
// -20, and the logo at 120 above both.
Anchoring centred(Vector2 size, float aboveCentre) {
    return pinned({0.5f, 0.5f}, size, {0, aboveCentre});
}

RawImage& picture(SceneObject& splash) {
    // Shared, because the render system is given the texture for preloading before the image takes
    // it over.
    auto texture = std::make_shared<Texture>(decodeImage(resources().read("sprites/splash-picture.png")),
                                             TextureOptions{.readable = false});
    // In one of the frames that show only the backdrop, rather than in the first that shows the picture.
    RenderSystem::current().preload(texture);
    // Cover fills the whole rectangle and keeps the proportions, so on some screens the picture is
    // cropped at the edges.
    return part(splash, "picture", stretched())
        .add<RawImage>({.texture = std::move(texture), .fit = TextureFit::Cover});
}

// The text has no words of its own here; the localizer beside it supplies them by key.
Text& name(SceneObject& splash) {
    SceneObject& object = part(splash, "name", centred({640, 56}, -20));
    auto& text = object.add<Text>({.style = NAME, .anchor = TextAnchor::MiddleCenter});
    object.add<ui::utils::i18n::TextLocalizer>("splash.name");
    return text;
}

// The slider shows progress through the width of the fill and is not interactable, so a touch
// cannot move it. The canvas group allows the track and the fill to fade as one.
Slider& progressBar(SceneObject& splash) {
    SceneObject& bar = part(splash, "progress bar", centred({240, 2}, -76));
    bar.add<CanvasGroup>();
    bar.add<Image>({.color = theme::BORDER});
    SceneObject& fill = part(bar, "fill", stretched());
    fill.add<Image>({.color = theme::ACCENT});
    return bar.add<Slider>({.fill = fill.rect(), .selectable = {.interactable = false}});
}

}  // namespace

SplashScreenController& splashScreen(SceneObject& root) {
    SceneObject& splash = root.addRect("splash screen");
    makeScreenCanvas(splash, {680, 800}, 100);
    RenderSystem::current().cover(theme::SPACE);
    // The order of these values is also the order of the children, and later ones are drawn over
    // earlier ones: the picture lies at the bottom, and the orbit passes over the logo.
    return splash.add<SplashScreenController>({
        ._image = picture(splash),
        ._backgroundColorImage = splash.add<Image>({.color = theme::SPACE}),
        ._text = name(splash),
        ._logo = part(splash, "logo", centred({104, 104}, 120)).add<Image>({.sprite = Sprite::named("splash-logo")}),
        ._lines = part(splash, "orbit", centred({400, 150}, 120)).add<Image>({.sprite = Sprite::named("splash-orbit")}),
        ._progressBar = progressBar(splash),
        ._fadeDuration = 0.5f,
    });
}

}  // namespace kav::recipes
