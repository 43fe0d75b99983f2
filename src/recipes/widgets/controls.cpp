#include "recipes/widgets/controls.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_clip.h"

namespace kav::recipes {

namespace {

constexpr float GAP = 14;
constexpr float FADE = 0.15f;

/// Fades everything on its object, and lets pointers through, while the button there cannot be used.
class DimmedWhenDisabled final : public Component {
public:
    DimmedWhenDisabled(Button& button, CanvasGroup& group) : _button(button), _group(group) {}

private:
    void onAfterLayout() override {
        _group->setAlpha(_button->interactable() ? 1 : 0.45f);
        _group->setBlocksRaycasts(_button->interactable());
    }

    Handle<Button> _button;
    Handle<CanvasGroup> _group;
};

/// A solid ground that goes while the button there cannot be used, since dark lettering on a dim one would not read.
class SolidWhenUsable final : public Component {
public:
    SolidWhenUsable(Button& button, Image& ground) : _button(button), _ground(ground) {}

private:
    void onAfterLayout() override { _ground->setColor(theme::ACCENT.withAlpha(_button->interactable() ? 1 : 0)); }

    Handle<Button> _button;
    Handle<Image> _ground;
};

/// Room between the titles of tabs that scroll, which do not share their row's width.
constexpr float TAB_ROOM = 24;

/// Has a row of tabs share its parent's width, or be as wide as their titles want, and scroll, where that is more.
/// A tab that is chosen comes whole into sight.
class TabsWidth final : public Component {
public:
    explicit TabsWidth(ButtonGroup& group) : _group(group) {}

private:
    void onAfterLayout() override {
        const RectTransform& view = object().parent()->rect();
        const float asked = layoutSizes(object(), Axis::Horizontal).preferred;
        const float width =
            asked <= view.width() ? view.width() : asked + TAB_ROOM * static_cast<float>(object().childCount() - 1);
        if (width != rect().width()) rect().setSize(Axis::Horizontal, width);

        const auto chosen = _group->selectedValue();
        const Rect inView = screenRectOf(view);
        if (chosen == _shown || !(inView.width > 0)) return;
        _shown = chosen;
        const SceneObject* tab = chosen ? object().findDescendant(*chosen) : nullptr;
        if (!tab) return;
        const Rect shown = screenRectOf(tab->rect());
        const float pixelsPerUnit = inView.width / view.width();
        const float shift = std::max(0.f, shown.max().x - inView.max().x) - std::max(0.f, inView.x - shown.x);
        const float x = std::clamp(rect().anchoredPosition().x - shift / pixelsPerUnit, view.width() - width, 0.f);
        rect().setAnchoredPosition({x, rect().anchoredPosition().y});
    }

    Handle<ButtonGroup> _group;
    std::optional<std::string> _shown;
};

Button& buttonOn(SceneObject& object) {
    Button& button = object.add<Button>(glowWhenPressed(object));
    object.add<DimmedWhenDisabled>(button, object.add<CanvasGroup>());
    return button;
}

RadioButton& tab(SceneObject& parent, const Choice& choice) {
    SceneObject& object = parent.addRect(choice.value);
    object.add<HorizontalLayoutGroup>({.padding = Padding::symmetric(4, 0), .along = Align::Stretch});
    const SelectableValues glow = glowWhenPressed(object);
    Text& title = says(label(object, theme::TAB, theme::QUIET, TextAnchor::MiddleCenter), choice.key);

    const Color hidden = theme::ACCENT.withAlpha(0);
    Image& underline = paint(placed(object.addRect("underline"), alongEdge(Edge::Bottom, 2)), hidden);
    contrastWith(underline, {title}, theme::TEXT);
    return object.add<RadioButton>({.value = choice.value,
                                    .toggle = {.checkImage = underline, .selectable = glow},
                                    .checkedSpriteColor = theme::ACCENT,
                                    .uncheckedSpriteColor = hidden,
                                    .fadeDuration = FADE});
}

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
    glow.setTint(none);
    return {
        .target = glow,
        .tints = {
            .normal = none, .hovered = WHITE.withAlpha(0.05f), .pressed = WHITE.withAlpha(0.14f), .disabled = none}};
}

Button& iconButton(SceneObject& parent, std::string name, const std::string& sprite, Color color) {
    SceneObject& object = withSize(parent.addRect(std::move(name)), theme::ROW, theme::ROW);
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
    Image& ground = paint(object, TRANSPARENT);
    frame(object, theme::ACCENT);
    if (!sprite.empty()) contrastWith(ground, {icon(object, sprite, theme::LIGHT_ACCENT, 18)});
    contrastWith(ground, {says(label(object, theme::SECTION, theme::LIGHT_ACCENT), std::move(key))});
    return button;
}

Button& solidButton(SceneObject& parent, std::string name, std::string key, const std::string& sprite) {
    Button& button = outlineButton(parent, std::move(name), std::move(key), sprite);
    button.object().add<SolidWhenUsable>(button, button.object().get<Image>());
    return button;
}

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
    paint(object, TRANSPARENT);
    object.add<RectClip>();
    SceneObject& strip = object.addRect("tab row");
    strip.rect().setAnchoring({.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {0, 0}});
    strip.add<HorizontalLayoutGroup>({.along = Align::Stretch});
    object.add<ScrollView>({.content = strip.rect(), .horizontal = true, .vertical = false});
    rule(object, Edge::Bottom, theme::BORDER);
    std::vector<Handle<RadioButton>> buttons;
    for (const Choice& choice : choices) buttons.emplace_back(tab(strip, choice));
    ButtonGroup& group = object.add<ButtonGroup>(std::move(buttons));
    strip.add<TabsWidth>(group);
    return group;
}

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
