/*
 * Holds a text with its style and box, and works out glyphs and preferred sizes only when asked.
 * Changing the words or style drops every kept result, while changing the anchor or best fit drops
 * only the glyph layout. Drawing and shownTexts share that layout; the layout passes use the
 * measured sizes instead.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/render/quad_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

namespace {

constexpr float FAINTEST_ALPHA = 0.02f;
constexpr float SMALLEST_PIXELS = 2;

}  // namespace

Text::Text(Values values)
    : Graphic(values.color, values.raycastTarget),
      _text(std::move(values.text)),
      _style(values.style),
      _box{.anchor = values.anchor, .wrap = values.wrap, .overflow = values.overflow, .bestFit = values.bestFit} {}

void Text::setText(std::string text) {
    if (setAndRedraw(_text, std::move(text))) onWordsChanged();
}

void Text::setStyle(const TextStyle& style) {
    if (setAndRedraw(_style, style)) onWordsChanged();
}

void Text::setFontSize(float size) {
    if (setAndRedraw(_style.size, size)) onWordsChanged();
}

float Text::lineHeight() const {
    // The two texts differ by one line break, so any height that is added once per text cancels
    // out.
    return preferredSize("\n", _style).y - preferredSize("", _style).y;
}

void Text::setBestFit(const std::optional<BestFit>& limits) {
    // The preferred sizes are measured without the limits, so they stay valid.
    if (setAndRedraw(_box.bestFit, limits)) _layout.reset();
}

void Text::setAnchor(TextAnchor anchor) {
    if (setAndRedraw(_box.anchor, anchor)) _layout.reset();
}

void Text::onWordsChanged() {
    _layout.reset();
    _unwrapped.reset();
    _wrapped.reset();
    setDirty();
}

const TextLayout& Text::layout() const {
    // The rectangle can change without a call to this class, so it is compared on each request.
    if (!_layout || _box.rect != rect().rect()) {
        _box.rect = rect().rect();
        _layout.emplace(_text, _style, _box);
    }
    return *_layout;
}

Vector2 Text::sizeWrappedAt(float width, std::optional<Measure>& kept) const {
    // One measure is kept per slot, and a new width replaces it. Infinity equals itself, so the
    // unwrapped slot is measured once until the words or style change.
    if (!kept || kept->wrapWidth != width) kept = Measure{width, preferredSize(_text, _style, width)};
    return kept->size;
}

LayoutSizes Text::sizes(Axis axis) const {
    // This reads the width the rectangle has now, so widths must be arranged before heights are
    // measured.
    if (axis == Axis::Vertical && _box.wrap) return {.preferred = sizeWrappedAt(rect().width(), _wrapped).y};
    const Vector2 size = sizeWrappedAt(std::numeric_limits<float>::infinity(), _unwrapped);
    return {.preferred = axis == Axis::Horizontal ? size.x : size.y};
}

void Text::draw(QuadBatch& batch, Color color) const {
    if (!_text.empty()) batch.drawText(layout(), color);
}

std::vector<ShownText> shownTexts() {
    std::vector<ShownText> shown;
    for (const Canvas* canvas : canvases()) {
        forEachGraphic(*canvas, [&](Graphic& graphic, const Inherited& inherited) {
            auto* text = dynamic_cast<Text*>(&graphic);
            // The order matters: a text too faint to see is dropped before its glyphs are laid
            // out.
            if (!text || text->shownColor(inherited.alpha).a < FAINTEST_ALPHA || text->layout().glyphs().empty())
                return;

            const Rect whole = worldBounds(text->transform(), text->layout().bounds());
            // Without a clip the text's own bounds stand in, and the intersection changes nothing.
            const Rect clipped = intersection(whole, inherited.clip.value_or(whole));
            const Rect bounds = intersection(canvas->worldToScreen(clipped), canvas->screenArea());
            if (bounds.width >= SMALLEST_PIXELS && bounds.height >= SMALLEST_PIXELS)
                shown.push_back({text, plainText(text->text(), text->style()), bounds});
        });
    }
    return shown;
}

}  // namespace engine
