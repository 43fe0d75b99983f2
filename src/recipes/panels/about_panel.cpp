/*
 * Fills the about panel's frame: a scrolling page with a banner and a presentation, and beneath it
 * a row of two link buttons that does not scroll. The page goes into the body first and the links
 * second, which puts the links below. The component that gets the buttons is added to the frame's
 * root, along with the addresses of the current deployment.
 */
#include "recipes/panels/about_panel.h"

#include "engine/ui/rect_clip.h"
#include "model/settings/deployment.h"
#include "recipes/widgets/lists.h"
#include "ui/screen/about/about_us_panel.h"

namespace kav::recipes {

namespace {

constexpr Vector2 BANNER{640, 112};
// A button's row with 16 units above and below it, the same 16 that `aboutPanel` gives the links
// as padding. Change both together.
constexpr float BUTTONS_HEIGHT = theme::ROW + 2 * 16;
constexpr TextStyle SMALL_PRINT{.size = 11, .lineSpacing = 1.15f};

/// The drawing is wider than any panel, which shows its middle.
void banner(SceneObject& parent) {
    SceneObject& window = withHeight(parent.addRect("banner"), BANNER.y);
    window.add<RectClip>();
    window.addRect("drawing").add<Image>({.sprite = Sprite::named("about-banner")}).rect().setSizeDelta(BANNER);
    frame(window);
}

// `name` is both the object's name and part of its text keys: "data" reads `about.data.title` and
// `about.data.text`.
void service(SceneObject& parent, const std::string& name, const std::string& sprite) {
    SceneObject& line = row(parent, name, {}, 14);
    medallion(line, "symbol", sprite, 40).glyph.setColor(theme::LIGHT_ACCENT);
    SceneObject& words = fillingWidth(column(line, "words", {.spacing = 2}));
    says(label(words, theme::EMPHASIS), "about." + name + ".title");
    says(paragraph(words, theme::NOTE, theme::QUIET), "about." + name + ".text");
}

void presentation(SceneObject& parent) {
    SceneObject& page =
        column(parent, "presentation", {.padding = {theme::PADDING, theme::PADDING, 18, 0}, .spacing = 16});
    SceneObject& opening = column(page, "opening", {.spacing = 8});
    says(paragraph(opening, theme::HEADLINE), "about.headline");
    says(paragraph(opening), "about.introduction");

    service(page, "broadcast", "footprint");
    service(page, "data", "link");
    service(page, "ground", "teleport");

    SceneObject& credits = column(page, "credits", {.padding = {.top = 12}});
    rule(credits, Edge::Top);
    says(paragraph(credits, SMALL_PRINT, theme::QUIET), "about.credits");
}

}  // namespace

void aboutPanel(const PanelFrame& frame) {
    // The page may ask for `MAX_BODY_HEIGHT` less the height of the links, so that the two
    // together stay within that limit.
    SceneObject& page = fittedScrollArea(frame.body, "about", MAX_BODY_HEIGHT - BUTTONS_HEIGHT).content;
    banner(page);
    presentation(page);

    SceneObject& links = frame.body.addRect("links");
    links.add<HorizontalLayoutGroup>(
        {.padding = Padding::symmetric(theme::PADDING, 16), .spacing = 10, .along = Align::Stretch});
    frame.root.add<ui::screen::aboutUs::AboutUsPanel>({
        ._closeButton = frame.closeButton,
        ._mailButton = solidButton(links, "contact button", "about.contact", "mail"),
        ._webSiteButton = outlineButton(links, "website button", "about.website", "globe"),
        ._mailToUrl = Deployment::current().mailToUrl,
        ._webSiteUrl = Deployment::current().webSiteUrl,
    });
}

}  // namespace kav::recipes
