/*
 * Builds frosted panels and the thin connector lines that lead to them. A panel is a column whose
 * glass goes in first, so that the header and the body added after it lie over it, and its height
 * follows its content. The returned structs hold references to objects in the scene tree, through
 * which the caller fills the body and sets the title.
 */
#include "recipes/widgets/panels.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/raw_image.h"
#include "view/globe/camera/blurred_background_controller.h"

namespace kav::recipes {

namespace {

constexpr float DOT = 6;

Image& linePart(SceneObject& line, std::string name, Sprite sprite, const Anchoring& anchoring) {
    SceneObject& part = line.addRect(std::move(name));
    part.rect().setAnchoring(anchoring);
    // The parts take no pointer events, so a line never keeps a click from what lies under it.
    return part.add<Image>({.sprite = std::move(sprite), .raycastTarget = false});
}

}  // namespace

void frost(SceneObject& object, Handle<BlurToRenderTarget> blur) {
    SceneObject& glass = overlay(object, "glass");
    RawImage& blurred = overlay(glass, "blur").add<RawImage>({.fit = TextureFit::Backdrop});
    glass.add<view::orbitalPage::camera::BlurredBackgroundController>({
        ._renderTextureProvider = std::move(blur),
        ._blurImage = blurred,
        ._darkenImage = paint(overlay(glass, "tint"), theme::PANEL_WITHOUT_BLUR),
        ._darkenImageParameters = {._blurColor = theme::PANEL_OVER_BLUR, ._noBlurColor = theme::PANEL_WITHOUT_BLUR},
    });
    frame(glass);
}

PanelHeader panelHeader(SceneObject& parent) {
    SceneObject& root = withHeight(row(parent, "header", {.left = theme::PADDING, .right = 8}), theme::HEADER);
    Text& title = label(root, theme::TITLE);
    fillingWidth(title.object());
    return {root, title, closeButton(root)};
}

Panel panel(SceneObject& parent, std::string name, float width, bool keepsToParent, Handle<BlurToRenderTarget> blur) {
    SceneObject& root = column(parent, std::move(name));
    // The header's height is only a start, since the fitter below sets the height from the
    // content.
    root.rect().setAnchoring(pinned({0, 1}, {width, theme::HEADER}));
    root.add<ContentSizeFitter>({.vertical = Fit::Preferred, .withinParent = keepsToParent});
    frost(root, std::move(blur));

    const PanelHeader header = panelHeader(root);
    SceneObject& body = column(root, "body");
    // Header and body share one group of the animation; the glass is in none of its canvas groups.
    auto& animation = root.add<ui::animations::PanelAnimationController>(
        {._groups = {{.canvasGroups = {header.root.add<CanvasGroup>(), body.add<CanvasGroup>()}}}});
    return {root, header, body, animation};
}

SceneObject& panelFooter(SceneObject& body) {
    return column(body, "footer", {.padding = Padding::symmetric(theme::PADDING, 16), .spacing = 10});
}

ui::WhiteLineAngleController& connectorLine(SceneObject& parent, float alphaMargin) {
    SceneObject& line = placed(parent.addRect("connector line"), {.sizeDelta = {0, 0}});
    line.setActive(false);
    const Anchoring dot{.sizeDelta = {DOT, DOT}};
    return line.add<ui::WhiteLineAngleController>({
        ._startDot = linePart(line, "start dot", Sprite::named("disc"), dot),
        ._endDot = linePart(line, "end dot", Sprite::named("disc"), dot),
        ._verticalLine = linePart(line, "upright", {}, {.sizeDelta = {1, 0}}),
        ._horizontalLine = linePart(line, "across", {}, {.pivot = {0, 0.5f}, .sizeDelta = {0, 1}}),
        ._alphaMargin = alphaMargin,
    });
}

}  // namespace kav::recipes
