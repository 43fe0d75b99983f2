/*
 * Builds the strip across the top of the large screen and the tool panels at the right of the safe
 * area. `toolbar` lays out the wordmark and the quit button and returns the strip with empty
 * lists; `toolPanel` then makes a slot with a loaded panel, puts a button on the strip and appends
 * the button and the slot's proxy to those lists. The lists must be complete before the caller
 * gives them to a controller.
 */
#include "recipes/large/toolbar.h"

#include <utility>

#include "recipes/panel_widths.h"
#include "recipes/panels/toolbar_button.h"
#include "ui/components/animations/tool_panel_animation_controller.h"
#include "ui/components/animations/white_line_angle_controller.h"
#include "ui/screen/root/quit_button.h"
#include "ui/screen/toolbar/line_stretcher.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"

namespace kav::recipes {

namespace {

constexpr float BUTTON = 48;
constexpr float BUTTON_GAP = 12;
constexpr float CLOSING_SPEED = 3;

void wordmark(SceneObject& parent) {
    constexpr float SIZE = 18;
    constexpr float SPACING = 0.28f;
    constexpr float GAP = 14;
    constexpr Color SHADOW = theme::SPACE.withAlpha(0.35f);
    const Padding padding{.left = 4, .bottom = 6};
    const auto words = [](SceneObject& line, Color operatorColor, Color subjectColor) {
        says(label(line, {.font = Font::Bold, .size = SIZE, .letterSpacing = SPACING}, operatorColor),
             "wordmark.operator");
        says(label(line, {.font = Font::Light, .size = SIZE, .letterSpacing = SPACING}, subjectColor),
             "wordmark.subject");
    };
    SceneObject& mark = row(parent, "wordmark", padding, GAP);
    // A soft shadow round the letters keeps the thin ones readable over a desert, without darkening the globe.
    for (const Vector2 offset : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 0.5f), Vector2(1, 0.5f)}) {
        // Opposite signs on facing sides move the copy without resizing it: the offset (-1, 0.5)
        // gives left -1 and right 1, a unit to the left, and top -0.5 and bottom 0.5, half a unit
        // up.
        SceneObject& shadow =
            overlay(mark, "shadow", {.left = offset.x, .right = -offset.x, .top = -offset.y, .bottom = offset.y});
        // Padding and gap must equal those of the row, or the shadow's letters drift away from the
        // real ones.
        shadow.add<HorizontalLayoutGroup>({.padding = padding, .spacing = GAP, .across = Align::Center});
        words(shadow, SHADOW, SHADOW);
    }
    // Added after the shadows, so that the letters are drawn over them.
    words(mark, theme::TEXT, theme::QUIET);
}

void quitButton(SceneObject& parent, std::function<void()> quit) {
    const RoundButton round = roundButton(parent, "quit button", "power", BUTTON);
    round.face.glyph.setColor(theme::QUIET);
    round.button.clicked.add(std::move(quit));
    round.button.object().add<ui::screen::QuitButton>();
}

}  // namespace

Toolbar toolbar(SceneObject& canvas, SceneObject& safeArea, PanelParameters& parameters, std::function<void()> quit) {
    SceneObject& root = row(canvas, "toolbar", Padding::symmetric(theme::SCREEN_MARGIN, 0), BUTTON_GAP);
    root.rect().setAnchoring({.anchorMin = {0, 1 - TOOLBAR_SHARE}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    root.add<ui::screen::toolbar::LineStretcher>(parameters.whiteLine, safeArea.rect());
    wordmark(root);
    spacer(root);
    quitButton(root, std::move(quit));
    return {root, safeArea, parameters};
}

Tool toolPanel(Toolbar& bar, PanelId panelId, const std::string& sprite, std::string titleKey,
               std::function<void(const PanelFrame&)> content) {
    // As high as the safe area, so that its pivot alone says whether the panel hangs or stands.
    SceneObject& slot = bar.safeArea.addRect(toString(panelId) + " proxy");
    // The anchors meet at the right edge, so the size delta is the width itself; vertically they
    // span the parent, so 0 means its full height.
    slot.rect().setAnchoring(
        {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {widthsOf(panelId).large, 0}});
    loadPanel(
        slot, bar.parameters, toString(panelId) + " panel",
        [titleKey = std::move(titleKey), content = std::move(content)](const Panel& made) {
            says(made.header.title, titleKey);
            made.root.add<ui::animations::LargeScreenToolPanelAnimationController>(
                {._panelAnimationController = made.animation, ._reverseTimeScale = CLOSING_SPEED});
            content({made.root, made.body, made.header.closeButton});
        },
        true);

    const Tool tool{toolbarButton(bar.root, panelId, sprite, BUTTON),
                    slot.add<ui::screen::utils::ToolPanelProxy>(panelId)};
    // One of each per call keeps the two lists in the same order.
    bar.tools._buttons.emplace_back(tool.button);
    bar.tools._panels.emplace_back(tool.proxy);
    return tool;
}

}  // namespace kav::recipes
