/*
 * Keeps text at its visible size inside a scaled module by giving it the inverse scale, a larger
 * rectangle and a larger font. The first call that needs the original geometry and font records
 * them, and each update works from that record. ScaledTextLayoutElement reads the resulting scale
 * back from the text to convert between the text's units and its own.
 */
#include "ui/components/scaling/text_scaler.h"

#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "ui/components/scaling/ui_module_scaler.h"

namespace kav::ui::utils {

using namespace engine;

TextScaler& TextScaler::of(const Text& text) {
    auto* scaler = text.object().find<TextScaler>();
    return scaler ? *scaler : text.object().add<TextScaler>();
}

void TextScaler::init() {
    original();
}

const TextScaler::Original& TextScaler::original() {
    const Text& text = object().get<Text>();
    if (!_original) _original = {rect().offsetMin(), rect().offsetMax(), text.fontSize(), text.bestFit()};
    return *_original;
}

void TextScaler::update(float scale) {
    if (_disable) return;
    const Original& was = original();

    // The rectangle grows about its pivot.
    rect().setOffsets(was.offsetMin, was.offsetMax);
    // Adds to sizeDelta instead of replacing it, because with stretched anchors it is not the size
    // itself. A width of 200 at 1.5 gains 100, and the inverse scale shows the 300 as 200 again.
    // Resetting the offsets first keeps this growth from compounding.
    rect().setSizeDelta(rect().sizeDelta() + rect().size() * (scale - 1));
    rect().setLocalScale({1 / scale, 1 / scale, 1});

    Text& text = object().get<Text>();
    const auto scaled = [scale](float size) { return std::nearbyint(size * scale); };
    text.setFontSize(scaled(was.fontSize));
    // Best fit chooses between these bounds, so they must grow with the font size.
    if (was.bestFit) text.setBestFit(BestFit{scaled(was.bestFit->minSize), scaled(was.bestFit->maxSize)});
}

void TextScaler::onFirstFrame() {
    if (!_resolveScaleOnCreation) return;
    init();
    const SceneObject* parent = object().parent();
    // moduleScale() works the scale out on demand, so the module need not have been set up first.
    if (auto* module = parent ? parent->findInParents<UIModuleScaler>() : nullptr) update(module->moduleScale());
}

float ScaledTextLayoutElement::counterScale() const {
    return _text->transform().localScale().y;
}

// A text scaled by 0.5 needs 200 of its own units to fill an element 100 wide; sizes() multiplies
// by the same factor to convert back.
void ScaledTextLayoutElement::measure(Axis axis) {
    // In both passes, since the element's own width is settled between them.
    _text->rect().setSize(Axis::Horizontal, rect().width() / counterScale());
    _text->measure(axis);
}

LayoutSizes ScaledTextLayoutElement::sizes(Axis axis) const {
    const bool hidden = axis == Axis::Vertical && !_text->isActiveAndEnabled();
    return {.preferred = hidden ? 0 : _text->sizes(axis).preferred * counterScale()};
}

void ScaledTextLayoutElement::onFrame() {
    setAndRebuild(_prevText, _text->text());
}

}  // namespace kav::ui::utils
