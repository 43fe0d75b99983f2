#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextMeshValues {
    std::string _text;
    Font _font = Font::Regular;
    FontStyle _fontStyle = FontStyle::Normal;
    int _fontSize = 0;          ///< 0 is the font's own, 14.
    float _characterSize = 10;  ///< An em is `_fontSize` times a tenth of this, in units.
    float _letterSpacing = 0;   ///< In ems.
    float _lineSpacing = 1;
    float _tabSize = 4;
    TextAnchor _anchor = TextAnchor::UpperLeft;
    TextAlignment _alignment = TextAlignment::Left;
    bool _richText = false;
    Color _color = WHITE;
    float _offsetZ = 0;  ///< Along the object's forward axis.
    float _spread = 0;   ///< Above 0 it is drawn four times, this far to each side, as a rim for another text.
    std::shared_ptr<Material> _material;
    int _sortingOrder = 0;
};

/// A text in the scene, anchored on its object's origin and never wrapped. Its bounds follow each change at once.
class TextMesh final : public QuadRenderer, private TextMeshValues {
public:
    using Values = TextMeshValues;
    explicit TextMesh(Values values = {})
        : QuadRenderer(std::move(values._material), values._sortingOrder), TextMeshValues(std::move(values)) {}

    const std::string& text() const { return _text; }
    Font font() const { return _font; }
    FontStyle fontStyle() const { return _fontStyle; }
    int fontSize() const { return _fontSize; }
    float characterSize() const { return _characterSize; }
    float letterSpacing() const { return _letterSpacing; }
    float lineSpacing() const { return _lineSpacing; }
    float tabSize() const { return _tabSize; }
    TextAnchor anchor() const { return _anchor; }
    TextAlignment alignment() const { return _alignment; }
    bool richText() const { return _richText; }
    Color color() const { return _color; }

    void setText(std::string text) { reshape(_text, std::move(text)); }
    void setFont(Font font) { reshape(_font, font); }
    void setFontStyle(FontStyle style) { reshape(_fontStyle, style); }
    void setFontSize(int size) { reshape(_fontSize, size); }
    void setCharacterSize(float size) { reshape(_characterSize, size); }
    void setLineSpacing(float spacing) { reshape(_lineSpacing, spacing); }
    void setTabSize(float size) { reshape(_tabSize, size); }
    void setAnchor(TextAnchor anchor) { reshape(_anchor, anchor); }
    void setAlignment(TextAlignment alignment) { reshape(_alignment, alignment); }
    void setRichText(bool rich) { reshape(_richText, rich); }
    void setColor(Color color) { change(_color, color); }

    TextStyle style() const;

    Bounds localBounds() const override;
    void draw(QuadBatch& batch) const override;

private:
    template <class T>
    void reshape(T& member, T value) {
        if (change(member, std::move(value))) _layout.reset();
    }

    const TextLayout& layout() const;

    mutable std::optional<TextLayout> _layout;
};

}  // namespace engine
