#pragma once

#include "engine/geometry/shapes.h"

namespace engine {
class Graphic;
class RectTransform;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace kav::view::utils {
class ShadowedTextMesh;
}

namespace kav::ui::utils {

struct EngineUIHelper {
    static void changeElementAlpha(engine::Graphic& graphic, float alpha);
    static void changeSpriteAlpha(engine::SpriteRenderer& spriteRenderer, float alpha);
    static void changeTextAlpha(engine::TextMesh& textMesh, float alpha);
    static void changeTextAlpha(view::utils::ShadowedTextMesh& text, float alpha);

    /// In pixels, with y the distance of the top edge from the top of the screen.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& element);
    /// In pixels from the lower left corner of the screen, as touches are.
    static engine::Rect getScreenRect(const engine::RectTransform& element);
    /// In the units of the element's canvas, from the centre of the screen.
    static engine::Rect UIScreenRect(const engine::RectTransform& element);
};

}  // namespace kav::ui::utils
