#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TextValues {
    std::string text;
    TextStyle style;
    Color color = WHITE;
    TextAnchor anchor = TextAnchor::MiddleLeft;
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Ellipsis;
    std::optional<BestFit> bestFit;
    bool raycastTarget = true;
};

/// A text in its object's rectangle, sharp at any scale. In a layout it prefers the width of its longest line, may be
/// squeezed to nothing, and prefers the height that it needs at the width it has.
class Text final : public Graphic, public LayoutSource {
public:
    using Values = TextValues;
    explicit Text(Values values = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);

    const TextStyle& style() const { return _style; }
    /// Not used by the application, whose texts keep the style they are made with; kept for restyling a text.
    void setStyle(const TextStyle& style);
    float fontSize() const { return _style.size; }
    void setFontSize(float size);
    /// From one baseline to the next.
    float lineHeight() const;

    const std::optional<BestFit>& bestFit() const { return _box.bestFit; }
    void setBestFit(const std::optional<BestFit>& limits);
    void setAnchor(TextAnchor anchor);

    /// As it is drawn in the rectangle it has now.
    const TextLayout& layout() const;

    LayoutSizes sizes(Axis axis) const override;
    void draw(QuadBatch& batch, Color color) const override;

private:
    struct Measure {
        float wrapWidth;
        Vector2 size;
    };

    void onWordsChanged();
    Vector2 sizeWrappedAt(float width, std::optional<Measure>& kept) const;

    std::string _text;
    TextStyle _style;
    mutable TextBox _box;

    mutable std::optional<TextLayout> _layout;
    mutable std::optional<Measure> _unwrapped;
    mutable std::optional<Measure> _wrapped;
};

struct ShownText {
    Handle<Text> graphic;
    std::string text;   ///< Without markup, and whole even where an ellipsis cuts it.
    Rect screenBounds;  ///< Of what is left after clipping, in pixels from the lower left corner of the screen.
};

/// The texts that can be seen, in drawing order. One that another graphic covers is among them.
std::vector<ShownText> shownTexts();

}  // namespace engine
