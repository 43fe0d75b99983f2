/*
 * Builds the smallest pieces of a screen as child objects: each function adds an object or a
 * component and hands back a reference, so that calls nest. The sizing functions and `placed` all
 * go through `laidOut`, which attaches the LayoutElement that a parent's layout group reads.
 * Lettering goes through `text`, which `label` and `paragraph` call with their own settings, and
 * `says` then ties the result to a key.
 */
#include "recipes/widgets/basics.h"

#include "ui/components/animations/rotator.h"
#include "ui/components/common/contrast.h"
#include "ui/components/i18n/localization_manager.h"
#include "ui/components/scaling/text_scaler.h"

namespace kav::recipes {

namespace {

// One turn takes 360 / 320 = 1.125 seconds.
constexpr float SPINNER_DEGREES_PER_SECOND = -320;

// Adds a LayoutElement on each call and does not look for an earlier one, so an object sent
// through two of the sizing functions carries two.
SceneObject& laidOut(SceneObject& object, const LayoutElementValues& values) {
    object.add<LayoutElement>(values);
    return object;
}

}  // namespace

SceneObject& column(SceneObject& parent, std::string name, const LinearLayoutValues& layout) {
    return parent.addRect(std::move(name)).add<VerticalLayoutGroup>(layout).object();
}

SceneObject& row(SceneObject& parent, std::string name, const Padding& padding, float spacing) {
    SceneObject& object = parent.addRect(std::move(name));
    object.add<HorizontalLayoutGroup>({.padding = padding, .spacing = spacing, .across = Align::Center});
    return object;
}

// Goes by the parent's layout group, which must therefore be there first: a parent without a
// horizontal one is treated as a column.
SceneObject& spacer(SceneObject& parent) {
    const bool inRow = parent.find<HorizontalLayoutGroup>();
    return (inRow ? fillingWidth(parent.addRect("spacer")) : fillingHeight(parent.addRect("spacer")));
}

SceneObject& overlay(SceneObject& parent, std::string name, const Padding& margin) {
    return placed(parent.addRect(std::move(name)), stretched(margin));
}

SceneObject& withHeight(SceneObject& object, float height) {
    return laidOut(object, fixedSize(-1, height));
}

SceneObject& withSize(SceneObject& object, float width, float height) {
    return laidOut(object, fixedSize(width, height));
}

// With minimum and preferred width at 0 the content has no say: where 300 are left in a row, two
// such children get 150 each.
SceneObject& fillingWidth(SceneObject& object) {
    return laidOut(object, {.minWidth = 0, .preferredWidth = 0, .flexibleWidth = 1});
}

SceneObject& fillingHeight(SceneObject& object, float preferred) {
    return laidOut(object, {.minHeight = 0, .preferredHeight = preferred, .flexibleHeight = 1});
}

SceneObject& placed(SceneObject& object, const Anchoring& anchoring) {
    object.rect().setAnchoring(anchoring);
    return laidOut(object, {.ignoreLayout = true});
}

Image& paint(SceneObject& object, Color color) {
    return object.add<Image>({.color = color});
}

// The outline is an Image on a child of its own, so the object can have another as its ground. It
// lets pointers through to what lies beneath.
Image& frame(SceneObject& object, Color color) {
    return overlay(object, "frame").add<Image>({.color = color, .outline = 1, .raycastTarget = false});
}

Image& rule(SceneObject& object, Edge edge, Color color) {
    return placed(object.addRect("rule"), alongEdge(edge, 1)).add<Image>({.color = color, .raycastTarget = false});
}

// The size is given twice: the LayoutElement serves a parent with a layout group, the size delta
// one without.
Image& icon(SceneObject& parent, const std::string& sprite, Color color, float size) {
    SceneObject& object = withSize(parent.addRect(sprite + " icon"), size, size);
    object.rect().setSizeDelta({size, size});
    return object.add<Image>(
        {.sprite = Sprite::named(sprite), .color = color, .preserveAspect = true, .raycastTarget = false});
}

Image& spinner(SceneObject& parent, float size) {
    Image& image = icon(parent, "spinner", theme::ACCENT, size);
    image.object().add<ui::animations::Rotator>(SPINNER_DEGREES_PER_SECOND);
    return image;
}

Text& text(SceneObject& parent, TextValues values) {
    SceneObject& object = parent.addRect("text");
    object.rect().setAnchoring(stretched());
    // Glyphs are made for the pixels they cover at any scale, and a layout group must see the text's true size.
    object.add<ui::utils::TextScaler>({._disable = true});
    return object.add<Text>(std::move(values));
}

Text& label(SceneObject& parent, const TextStyle& style, Color color, TextAnchor anchor) {
    return text(parent, {.style = style, .color = color, .anchor = anchor, .raycastTarget = false});
}

Text& paragraph(SceneObject& parent, const TextStyle& style, Color color, TextAnchor anchor) {
    return text(parent, {.style = style, .color = color, .anchor = anchor, .wrap = true, .raycastTarget = false});
}

Text& says(Text& text, std::string key) {
    text.object().add<ui::utils::i18n::TextLocalizer>(std::move(key));
    return text;
}

Text& caption(SceneObject& parent, std::string key) {
    return says(label(parent, theme::CAPTION, theme::QUIET), std::move(key));
}

// Each ink gets its own Contrast, so lettering and icons can follow the same ground.
void contrastWith(Image& ground, const std::vector<Handle<Graphic>>& inks, Color onGround) {
    for (const auto& ink : inks) ink->object().add<ui::utils::Contrast>(ground, *ink, onGround);
}

}  // namespace kav::recipes
