/*
 * Changes the alpha of graphics, sprites and texts while keeping their colour, and measures UI
 * elements in different coordinates. The measuring functions start from worldRect: getScreenRect
 * moves the origin by half the screen, RectTransformToScreenSpace flips that result vertically,
 * and UIScreenRect divides by the scale of the canvas instead. Both pixel results rest on world
 * units being pixels, with the world's origin at the centre of the screen.
 */
#include "ui/components/common/engine_ui_helper.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"

namespace kav::ui::utils {

using namespace engine;

namespace {

Rect worldRect(const RectTransform& element) {
    const auto corners = element.worldCorners();
    return Rect::between(Vector2(corners[0]), Vector2(corners[2]));
}

}  // namespace

void EngineUIHelper::changeElementAlpha(Graphic& graphic, float alpha) {
    graphic.setColor(graphic.color().withAlpha(alpha));
}

void EngineUIHelper::changeSpriteAlpha(SpriteRenderer& spriteRenderer, float alpha) {
    spriteRenderer.setColor(spriteRenderer.color().withAlpha(alpha));
}

void EngineUIHelper::changeTextAlpha(TextMesh& textMesh, float alpha) {
    textMesh.setColor(textMesh.color().withAlpha(alpha));
}

void EngineUIHelper::changeTextAlpha(view::utils::ShadowedTextMesh& text, float alpha) {
    text.setAlpha(alpha);
}

Rect EngineUIHelper::RectTransformToScreenSpace(const RectTransform& element) {
    Rect rect = getScreenRect(element);
    // The top edge becomes the new y, while the height stays. On a screen 1000 high, a rect with y
    // 100 and height 50 has its top at 150, so y becomes 850.
    rect.y = static_cast<float>(screen().height) - rect.max().y;
    return rect;
}

Rect EngineUIHelper::getScreenRect(const RectTransform& element) {
    const Rect world = worldRect(element);
    const Vector2 centre = Vector2(screen().width, screen().height) * 0.5f;
    return Rect::between(world.min() + centre, world.max() + centre);
}

Rect EngineUIHelper::UIScreenRect(const RectTransform& element) {
    const Rect world = worldRect(element);
    const Vector2 scale(canvasOf(element.object()).transform().localScale());
    return Rect::between(world.min() / scale, world.max() / scale);
}

}  // namespace kav::ui::utils
