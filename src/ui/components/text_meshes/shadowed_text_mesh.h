#pragma once

#include "engine/render/text_mesh.h"

namespace kav::view::utils {

struct ShadowedTextMeshValues {
    std::string _text;
    float _characterSize = 10;
    float _lineSpacing = 1;
    float _letterSpacing = 0;  ///< In ems.
    engine::TextAnchor _anchor = engine::TextAnchor::UpperLeft;
    engine::TextAlignment _alignment = engine::TextAlignment::Left;
    float _tabSize = 4;
    int _fontSize = 0;  ///< 0 is the font's own.
    engine::FontStyle _fontStyle = engine::FontStyle::Normal;
    bool _richText = false;
    engine::Font _font = engine::Font::Regular;
    engine::Color _textColor = engine::WHITE;
    engine::Color _shadowColor = engine::BLACK;
    engine::Vector2 _shadowOffset{0};
    float _shadowSpread = 0;                      ///< How far the shadow reaches out on every side.
    std::shared_ptr<engine::Material> _material;  ///< Optional.
    int _sortingOrder = 0;
};

/// A label in the scene, drawn twice so that it reads on any ground: the children "shadow" and "text", which it makes
/// when it is created. What is set before then is kept for that moment.
class ShadowedTextMesh final : public engine::Component, private ShadowedTextMeshValues {
public:
    using Values = ShadowedTextMeshValues;
    explicit ShadowedTextMesh(Values values = {}) : Values(std::move(values)) {}

    const std::string& text() const { return _text; }
    int fontSize() const { return _fontSize; }
    float characterSize() const { return _characterSize; }
    bool richText() const { return _richText; }
    float tabSize() const { return _tabSize; }
    float lineSpacing() const { return _lineSpacing; }
    engine::TextAnchor anchor() const { return _anchor; }
    engine::TextAlignment alignment() const { return _alignment; }
    engine::FontStyle fontStyle() const { return _fontStyle; }
    engine::Font font() const { return _font; }
    engine::Color textColor() const { return _textColor; }
    engine::Color shadowColor() const { return _shadowColor; }

    void setText(std::string text) { set(_text, std::move(text)); }
    void setFontSize(int size) { set(_fontSize, size); }
    void setCharacterSize(float size) { set(_characterSize, size); }
    void setRichText(bool rich) { set(_richText, rich); }
    void setTabSize(float size) { set(_tabSize, size); }
    void setLineSpacing(float spacing) { set(_lineSpacing, spacing); }
    void setAnchor(engine::TextAnchor anchor) { set(_anchor, anchor); }
    void setAlignment(engine::TextAlignment alignment) { set(_alignment, alignment); }
    void setFontStyle(engine::FontStyle style) { set(_fontStyle, style); }
    void setFont(engine::Font font) { set(_font, font); }
    void setTextColor(engine::Color color);
    void setShadowColor(engine::Color color);

    /// That of the front copy as it is drawn now.
    float alpha() const { return textMesh().color().a; }
    /// Scales the alphas of both colours, which stay as they were set. Dropped before creation.
    void setAlpha(float alpha);

    /// The front copy, for measuring. Throws before creation.
    engine::TextMesh& textMesh() const { return *_textMesh; }

private:
    void onCreated() override;
    engine::TextMesh& addCopy(const char* name, engine::Vector2 offset, engine::Color color, float depth, float spread);
    void shapeCopies() const;

    template <class T>
    void set(T& member, T value) {
        member = std::move(value);
        if (_textMesh) shapeCopies();
    }

    engine::Handle<engine::TextMesh> _textMesh;
    engine::Handle<engine::TextMesh> _shadow;
};

/// Has the text mesh on its object drawn with another material, such as one that the globe can hide.
class ZTestedTextMesh final : public engine::Component {
public:
    explicit ZTestedTextMesh(std::shared_ptr<engine::Material> material) : _material(std::move(material)) {}

private:
    void onCreated() override;

    std::shared_ptr<engine::Material> _material;
};

}  // namespace kav::view::utils
