/*
 * Shows one text as two child meshes, a shadow and the lettering in front of it. onCreated() makes
 * both from the values gathered so far. From then on a change of text or shape goes through
 * shapeCopies() to both, while a colour setter reaches only its own copy. Letter spacing, spread,
 * material and sorting order are given once, in addCopy().
 */
#include "ui/components/text_meshes/shadowed_text_mesh.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace kav::view::utils {

using namespace engine;

namespace {

constexpr float SHADOW_DEPTH = 0.01f;

}  // namespace

void ShadowedTextMesh::onCreated() {
    _shadow = addCopy("shadow", _shadowOffset, _shadowColor, SHADOW_DEPTH, _shadowSpread);
    _textMesh = addCopy("text", {0, 0}, _textColor, 0, 0);
    shapeCopies();
}

TextMesh& ShadowedTextMesh::addCopy(const char* name, Vector2 offset, Color color, float depth, float spread) {
    SceneObject& copy = object().addChild(name);
    copy.transform().setLocalPosition({offset, 0});
    return copy.add<TextMesh>({._letterSpacing = _letterSpacing,
                               ._color = color,
                               ._offsetZ = depth,
                               ._spread = spread,
                               ._material = _material,
                               ._sortingOrder = _sortingOrder});
}

void ShadowedTextMesh::shapeCopies() const {
    // Both handles are dereferenced, so this may run only after onCreated() has filled them, which
    // set() checks by way of _textMesh.
    for (TextMesh* copy : {&*_shadow, &*_textMesh}) {
        copy->setText(_text);
        copy->setFontSize(_fontSize);
        copy->setFontStyle(_fontStyle);
        copy->setAlignment(_alignment);
        copy->setAnchor(_anchor);
        copy->setCharacterSize(_characterSize);
        copy->setLineSpacing(_lineSpacing);
        copy->setTabSize(_tabSize);
        copy->setRichText(_richText);
        copy->setFont(_font);
    }
}

void ShadowedTextMesh::setTextColor(Color color) {
    _textColor = color;
    if (_textMesh) _textMesh->setColor(color);
}

void ShadowedTextMesh::setShadowColor(Color color) {
    _shadowColor = color;
    if (_shadow) _shadow->setColor(color);
}

// The scale starts from the stored colours, not from the drawn ones, so calls do not add up: with
// a text alpha of 0.8, setAlpha(0.5) gives 0.4 however often it is called.
void ShadowedTextMesh::setAlpha(float alpha) {
    if (!_textMesh) return;
    _textMesh->setColor(_textColor.withAlpha(_textColor.a * alpha));
    _shadow->setColor(_shadowColor.withAlpha(_shadowColor.a * alpha));
}

void ZTestedTextMesh::onCreated() {
    object().get<TextMesh>().setMaterial(_material);
}

}  // namespace kav::view::utils
