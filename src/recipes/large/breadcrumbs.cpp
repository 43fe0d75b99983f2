/*
 * Builds the breadcrumb strip from a template for one crumb, a thin line inside a clipping mask
 * and a dot for either end. BreadcrumbsPanel receives the template and the count, together with
 * the mask, line and dots, none of which can be seen at first.
 */
#include "recipes/large/breadcrumbs.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "recipes/widgets/controls.h"

namespace kav::recipes {

using namespace ui::screen::breadCrumbsPanel;

namespace {

constexpr int COUNT = 5;
constexpr float WIDTH = 108;
constexpr float DOT = 6;
constexpr TextStyle NAME{.font = Font::SemiBold, .size = 13};

/// The line runs through its pivot: the name stands above it, and a little of what can be tapped lies beneath.
BreadCrumbIcon& breadcrumb(SceneObject& parent) {
    // With rows of 44 units the pivot is 44 × 0.25 = 11 units above the bottom edge. The plate
    // begins at 14, so it clears the line by 3 units.
    SceneObject& root = parent.addRect("breadcrumb");
    root.rect().setAnchoring({.pivot = {0, 0.25f}, .sizeDelta = {WIDTH, theme::ROW}});
    SceneObject& plate = overlay(root, "plate", {.left = 2, .right = 2, .top = 3, .bottom = 14});
    paint(root, TRANSPARENT);
    // Unseen against space, it keeps the name readable over a desert.
    paint(plate, theme::SPACE.withAlpha(0.6f));
    root.add<Selectable>(glowWhenPressed(plate));
    Text& name = label(plate, NAME, theme::TEXT, TextAnchor::MiddleCenter);
    name.rect().setAnchoring(stretched(Padding::symmetric(6, 0)));
    return root.add<BreadCrumbIcon>({._label = name, .width = WIDTH, ._canvasGroup = root.add<CanvasGroup>()});
}

// A stroke starts with zero alpha, so it stays unseen until its colour is changed, and it takes no
// taps from the crumbs.
Image& stroke(SceneObject& parent, std::string name, Sprite sprite, const Anchoring& anchoring) {
    return placed(parent.addRect(std::move(name)), anchoring)
        .add<Image>({.sprite = std::move(sprite), .color = WHITE.withAlpha(0), .raycastTarget = false});
}

}  // namespace

BreadcrumbsPanel& breadcrumbs(SceneObject& parent) {
    SceneObject& root = placed(parent.addRect("breadcrumbs"), pinned({0, 0}, {0, 0}, {4, 15.5f}));
    // The mask starts with no width, so its clip hides the whole line, 5 × 108 = 540 units long,
    // until the mask is widened.
    SceneObject& mask = placed(root.addRect("line mask"), pinned({0, 0.5f}, {0, DOT}));
    mask.add<RectClip>();
    const Anchoring dot{.sizeDelta = {DOT, DOT}};
    return root.add<BreadcrumbsPanel>({
        ._breadCrumbIconTemplate = &breadcrumb,
        ._iconCount = COUNT,
        ._lineMask = mask.rect(),
        ._line = stroke(mask, "line", {}, pinned({0, 0.5f}, {COUNT * WIDTH, 1})),
        ._startDot = stroke(root, "start dot", Sprite::named("disc"), dot),
        ._endDot = stroke(root, "end dot", Sprite::named("disc"), dot),
        ._transitionDuration = 0.3f,
    });
}

}  // namespace kav::recipes
