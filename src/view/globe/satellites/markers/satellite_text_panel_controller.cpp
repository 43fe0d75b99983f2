/*
 * Fits a title into its allowed width, sets the left bar at the matching distance, and fades title
 * and bars by depth on 3D markers. `setText` lays the panel out at once if it is active, and
 * otherwise leaves that to `onFirstFrame`. From then on `onAfterLayout` combines the alpha last
 * given with the depth fade.
 */
#include "view/globe/satellites/markers/satellite_text_panel_controller.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"
#include "view/globe/satellites/world/world_orbital_position_view_placer.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;

namespace {

constexpr float TWO_LINE_SCALE = 0.8f;
constexpr float ADDED_CHARACTER_SIZE = 4;
constexpr float MIN_CHARACTER_SIZE = 9;

}  // namespace

const std::string& SatelliteTextPanelController::text() const {
    return _textMesh->text();
}

void SatelliteTextPanelController::setText(std::string text) {
    _textMesh->setText(std::move(text));
    // A text that has never been active has nothing to measure yet.
    _layoutNeeded = !object().activeInHierarchy();
    if (!_layoutNeeded) updateLayout();
}

void SatelliteTextPanelController::changeAlpha(float alpha) {
    // The alpha is stored without the depth fade, so `onAfterLayout` can multiply afresh each time
    // and the fade does not build up.
    _alpha = alpha;
    _textMesh->setAlpha(alpha);
}

void SatelliteTextPanelController::onFirstFrame() {
    if (_layoutNeeded) updateLayout();
    // A panel with no such parent keeps `_worldPlacer` empty, which turns the depth fade off.
    if (const auto* placer = object().findInParents<WorldOrbitalPositionViewPlacer>())
        _worldPlacer = placer->transform();
}

void SatelliteTextPanelController::updateLayout() {
    _layoutNeeded = false;
    const float width = fitText();
    const Vector3 end = _textMesh->transform().position();
    const float gap = _rightBar->transform().position().x - end.x;
    // The left bar gets the same gap as the right one. With the title's end at 100, the right bar
    // at 105 and a width of 40, it goes to 55.
    _leftBar->transform().setPosition({std::rint(end.x - width - gap), end.y, end.z});
    if (_centered) transform().setPosition(transform().position() + RIGHT * std::rint(width / 2));
}

float SatelliteTextPanelController::fitText() {
    const float scale = transform().worldScale().y / canvasOf(object()).transform().worldScale().y;
    _textMesh->transform().setLocalScale({1 / scale, 1 / scale, 1});
    // The limit and the text's character size are both changed in place, so a second run would
    // scale them again.
    _maxWidth *= scale;

    const bool twoLines = text().find('\n') != std::string::npos;
    float size = _textMesh->characterSize() * (twoLines ? TWO_LINE_SCALE : 1) * scale + ADDED_CHARACTER_SIZE;
    // The size must be set before the bounds are read, since the width is measured from the text
    // as it stands.
    _textMesh->setCharacterSize(size);
    float width = _textMesh->textMesh().bounds().size().x;
    if (width > _maxWidth) {
        size *= _maxWidth / width;
        width = _maxWidth;
    }
    // Below the minimum, the font size takes over the rest of the shrinking. A size of 8 with font
    // size 36 becomes size 9 with font size 32, and the product stays 288.
    if (size < MIN_CHARACTER_SIZE) {
        const float fontSize = size / MIN_CHARACTER_SIZE * static_cast<float>(_textMesh->fontSize());
        // A font size of 0 would mean the font's own.
        _textMesh->setFontSize(std::max(1, static_cast<int>(std::lrint(fontSize))));
        size = MIN_CHARACTER_SIZE;
    }
    _textMesh->setCharacterSize(size);
    return width;
}

void SatelliteTextPanelController::onAfterLayout() {
    if (!_worldPlacer) return;
    // At depth 2.5 the full alpha shows, at 2.75 half of it, and at 3 nothing.
    const float alpha = _alpha * (1 - inverseLerp(MIN_DEPTH_FADE, MAX_DEPTH_FADE, _worldPlacer->position().z));
    _textMesh->setAlpha(alpha);
    utils::EngineUIHelper::changeSpriteAlpha(*_leftBar, alpha);
    utils::EngineUIHelper::changeSpriteAlpha(*_rightBar, alpha);
}

}  // namespace kav::ui::orbitalPage::satellites
