/*
 * Assembles pressable controls from the basic pieces, in layers whose order matters. A glow is
 * laid over the object first, which takes the pointers and shows hovering and pressing; icons and
 * titles are added after it and so are drawn above it. Where a control lights up, only the colour
 * of its ground is changed by the control, and `contrastWith` lets the inks follow. Larger
 * controls reuse smaller ones: a solid button is an outline button with a ground that fills, and a
 * check row is a list row with a box and a title.
 */
#include "recipes/widgets/controls.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_clip.h"
#include "ui/components/common/usable_looks.h"
#include "ui/components/layout/tabs_width.h"

namespace kav::recipes {

namespace {

constexpr float GAP = 14;
constexpr float FADE = 0.15f;

/// Room between the titles of tabs that scroll, which do not share their row's width.
constexpr float TAB_ROOM = 24;

// Call it before adding the contents, so that the glow comes beneath them. The CanvasGroup sits on
// the button's object, so dimming it takes icon, title and frame along.
Button& buttonOn(SceneObject& object) {
    Button& button = object.add<Button>(glowWhenPressed(object));
    object.add<ui::utils::DimmedWhenDisabled>(button, object.add<CanvasGroup>());
    return button;
}

// The title is the one child that counts for the tab's width, since glow and underline are hung
// with `placed`. As the underline fades in, the title turns from QUIET to TEXT.
RadioButton& tab(SceneObject& parent, const Choice& choice) {
    SceneObject& object = parent.addRect(choice.value);
    object.add<HorizontalLayoutGroup>({.padding = Padding::symmetric(4, 0), .along = Align::Stretch});
    const SelectableValues glow = glowWhenPressed(object);
    Text& title = says(label(object, theme::TAB, theme::QUIET, TextAnchor::MiddleCenter), choice.key);

    // The accent at alpha 0, not TRANSPARENT, so that the fade changes the alpha and leaves the
    // hue alone.
    const Color hidden = theme::ACCENT.withAlpha(0);
    Image& underline = paint(placed(object.addRect("underline"), alongEdge(Edge::Bottom, 2)), hidden);
    contrastWith(underline, {title}, theme::TEXT);
    return object.add<RadioButton>({.value = choice.value,
                                    .toggle = {.checkImage = underline, .selectable = glow},
                                    .checkedSpriteColor = theme::ACCENT,
                                    .uncheckedSpriteColor = hidden,
                                    .fadeDuration = FADE});
}

// The invisible paint keeps the whole 44 by 44 square open to touches, while the visible ground is
// inset by 7 above and below and is 30 high.
SwitchOptionButton& switchSide(SceneObject& parent, const std::string& name) {
    SceneObject& object = withSize(parent.addRect(name), theme::ROW, theme::ROW);
    paint(object, TRANSPARENT);
    Image& ground = paint(overlay(object, "ground", Padding::symmetric(0, 7)), theme::RAISED);
    Text& title = label(object, theme::SECTION, theme::QUIET, TextAnchor::MiddleCenter);
    contrastWith(ground, {title});
    return object.add<SwitchOptionButton>({._text = title, ._background = ground});
}

}  // namespace

SelectableValues glowWhenPressed(SceneObject& object) {
    Image& glow = paint(overlay(object, "glow"), WHITE);
    const Color none = WHITE.withAlpha(0);
    // The image itself is white; until a control applies its first tint, this one keeps it from
    // showing as a white block.
    glow.setTint(none);
    return {
        .target = glow,
        .tints = {
            .normal = none, .hovered = WHITE.withAlpha(0.05f), .pressed = WHITE.withAlpha(0.14f), .disabled = none}};
}

Button& iconButton(SceneObject& parent, std::string name, const std::string& sprite, Color color) {
    SceneObject& object = withSize(parent.addRect(std::move(name)), theme::ROW, theme::ROW);
    // For a button hung by anchors, where no layout group reads the size given above.
    object.rect().setSizeDelta(Vector2(theme::ROW));
    Button& button = buttonOn(object);
    icon(object, sprite, color, theme::SMALL_ICON);
    return button;
}

Button& closeButton(SceneObject& parent) {
    return iconButton(parent, "close button", "close");
}

Button& outlineButton(SceneObject& parent, std::string name, std::string key, const std::string& sprite) {
    SceneObject& object = withHeight(parent.addRect(std::move(name)), theme::ROW);
    object.add<HorizontalLayoutGroup>(
        {.padding = Padding::symmetric(12, 0), .spacing = 8, .along = Align::Center, .across = Align::Center});
    Button& button = buttonOn(object);
    // It must be on the button's own object: `solidButton` finds it there with get<Image>(). Glow
    // and frame have their Images on children.
    Image& ground = paint(object, TRANSPARENT);
    frame(object, theme::ACCENT);
    if (!sprite.empty()) contrastWith(ground, {icon(object, sprite, theme::LIGHT_ACCENT, 18)});
    contrastWith(ground, {says(label(object, theme::SECTION, theme::LIGHT_ACCENT), std::move(key))});
    return button;
}

Button& solidButton(SceneObject& parent, std::string name, std::string key, const std::string& sprite) {
    Button& button = outlineButton(parent, std::move(name), std::move(key), sprite);
    // The ground begins transparent. Once it is filled with the accent, the contrasts set up by
    // `outlineButton` turn icon and title to ON_ACCENT, so nothing more is needed for them here.
    button.object().add<ui::utils::SolidWhenUsable>(
        {._button = button, ._ground = button.object().get<Image>(), ._solid = theme::ACCENT});
    return button;
}

// Disc and ring are two Images on one object, so reach them through the returned struct and not by
// type. The glyph is about half the diameter, rounded to an even size: 44 gives 2 * 11 = 22, and
// 50 gives 2 * 13 = 26.
Medallion medallion(SceneObject& parent, std::string name, const std::string& sprite, float diameter) {
    SceneObject& root = withSize(parent.addRect(std::move(name)), diameter, diameter);
    root.rect().setSizeDelta(Vector2(diameter));
    Image& disc = root.add<Image>({.sprite = Sprite::named("disc"), .color = theme::PANEL_OVER_BLUR});
    Image& ring = root.add<Image>({.sprite = Sprite::named("ring"), .color = theme::BORDER});
    return {root, disc, ring, icon(root, sprite, theme::TEXT, 2 * std::round(diameter / 4))};
}

Medallion litMedallion(SceneObject& parent, std::string name, const std::string& sprite, float diameter) {
    const Medallion lit = medallion(parent, std::move(name), sprite, diameter);
    lit.disc.setColor(theme::ACCENT);
    lit.ring.setColor(TRANSPARENT);
    lit.glyph.setColor(theme::ON_ACCENT);
    return lit;
}

// The anchors serve a list that has the row as a root; in a column, the layout group goes by the
// height instead.
SceneObject& listRow(SceneObject& parent, std::string name) {
    SceneObject& object = parent.addRect(std::move(name));
    object.rect().setAnchoring(alongEdge(Edge::Top, theme::ROW));
    // First of its components, since that is the one a list asks for the height of its rows.
    withHeight(object, theme::ROW);
    object.add<HorizontalLayoutGroup>(
        {.padding = Padding::symmetric(theme::PADDING, 0), .spacing = GAP, .across = Align::Center});
    rule(object, Edge::Bottom);
    return object;
}

// The glow spans the row and belongs to the checkbox, so a press beside the box counts too. The
// title takes the spare width, which pushes whatever is added later to the right end. The box
// starts with the unchecked sprite, and that same sprite is handed on as the unchecked look.
CheckRow checkRow(SceneObject& parent, std::string name) {
    SceneObject& root = listRow(parent, std::move(name));
    const SelectableValues glow = glowWhenPressed(root);
    Image& box = icon(root, "checkbox-off", WHITE, theme::SMALL_ICON);
    Text& title = label(root);
    fillingWidth(title.object());
    Checkbox& checkbox = root.add<Checkbox>({.checkImage = box,
                                             .checkedSprite = Sprite::named("checkbox-on"),
                                             .uncheckedSprite = box.sprite(),
                                             .selectable = glow});
    return {root, checkbox, title};
}

ButtonGroup& tabs(SceneObject& parent, std::string name, const std::vector<Choice>& choices) {
    SceneObject& object = withHeight(parent.addRect(std::move(name)), theme::ROW);
    // Gives drags something to hit where no tab lies.
    paint(object, TRANSPARENT);
    object.add<RectClip>();
    SceneObject& strip = object.addRect("tab row");
    // As high as the row and held at its left edge, with no width of its own yet; TabsWidth is
    // added to the strip for that once the group exists.
    strip.rect().setAnchoring({.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {0, 0}});
    strip.add<HorizontalLayoutGroup>({.along = Align::Stretch});
    object.add<ScrollView>({.content = strip.rect(), .horizontal = true, .vertical = false});
    // A child of the outer object and not of the strip, so the hairline stays put while the tabs
    // scroll.
    rule(object, Edge::Bottom, theme::BORDER);
    std::vector<Handle<RadioButton>> buttons;
    for (const Choice& choice : choices) buttons.emplace_back(tab(strip, choice));
    ButtonGroup& group = object.add<ButtonGroup>(std::move(buttons));
    strip.add<ui::utils::TabsWidth>({._group = group, ._room = TAB_ROOM});
    return group;
}

// The members of a braced list are evaluated in order, so the left side is created first and the
// row places it on the left. Keep `_leftButton` ahead of `_rightButton`.
SwitchButton& twoWaySwitch(SceneObject& parent, const std::string& left, const std::string& right) {
    SceneObject& object = row(parent, "switch");
    return object.add<SwitchButton>({._left = left,
                                     ._right = right,
                                     ._activeColor = theme::ACCENT,
                                     ._inactiveColor = theme::RAISED,
                                     ._leftButton = switchSide(object, left),
                                     ._rightButton = switchSide(object, right)});
}

}  // namespace kav::recipes
