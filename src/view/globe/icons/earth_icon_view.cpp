/*
 * Shows one icon by projecting its point on the globe to the screen and drawing its picture and
 * label with an alpha taken from a chain of alpha computers. setup starts a new chain,
 * addAlphaComputer and destroy wrap the present one in a further rule, and update asks the chain
 * for this frame's alpha before it places anything. setup must therefore come before any of the
 * others. The object's active state tells callers whether the icon is showing.
 */
#include "view/globe/icons/earth_icon_view.h"

#include <cmath>

#include "core/text.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/screen_placement.h"

namespace kav::ui::orbitalPage::icons {

using namespace engine;
using utils::EngineUIHelper;

namespace {

constexpr float EXTRA_GAP_ON_LEFT = 5;

}  // namespace

void EarthIconView::onCreated() {
    // Keeps the x of the template, because placeText overwrites the position and a pooled view is
    // placed again for later icons.
    if (_text) _referenceX = _text->transform().localPosition().x;
}

void EarthIconView::setup(const IconDescriptionPtr& iconDescription) {
    _iconDescription = iconDescription;
    _worldPosition = view::utils::CoordinateToWorldConverter::createPoint(iconDescription->position);

    std::string label = iconDescription->label.value_or("");
    object().setName(core::toLower(toString(iconDescription->type)) + " - " + label);
    if (_upperCase) label = core::toUpper(label);
    _label = label;
    if (_text)
        _text->setText(std::move(label));
    else if (_simpleText)
        _simpleText->setText(std::move(label));

    // A new computer discards the fades and added rules left from the view's previous icon.
    _iconAlphaComputer = createIconAlphaComputer(*iconDescription, _fadeParameters, _worldPosition);
    changeElementsAlpha(0);
}

IconAlphaComputerPtr EarthIconView::createIconAlphaComputer(const IconDescription&,
                                                            const EarthIconViewFadeParameters& fadeParameters,
                                                            const Vector3& worldPosition) const {
    return std::make_unique<DefaultIconAlphaComputer>(fadeParameters, worldPosition);
}

void EarthIconView::changeElementsAlpha(float alpha) {
    _shownAlpha = alpha;
    if (_image) EngineUIHelper::changeSpriteAlpha(*_image, alpha);
    if (_text)
        _text->setAlpha(alpha);
    else if (_simpleText)
        EngineUIHelper::changeTextAlpha(*_simpleText, alpha);
}

void EarthIconView::placeText(bool onLeft) const {
    _text->setAnchor(onLeft ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    Vector3 position = _text->transform().localPosition();
    // Computed from the stored x, so repeated calls do not add up. With a reference of 12 the
    // label starts at 12 on the right, or ends at -17 on the left.
    position.x = onLeft ? -EXTRA_GAP_ON_LEFT - _referenceX : _referenceX;
    _text->transform().setLocalPosition(position);
}

void EarthIconView::update(const Camera& camera) {
    update(camera, deltaTime());
}

void EarthIconView::update(const Camera& camera, float deltaTime) {
    // Kept up to date even for a hidden icon, as it comes before the early return; the manager
    // sorts by it.
    distanceToCamera = glm::distance(_worldPosition, camera.transform().position());
    const float alpha = _iconAlphaComputer->updateAlpha(camera, deltaTime);
    object().setActive(alpha > 0);
    if (!(alpha > 0)) return;

    // _shownAlpha is what the elements were last given. It is left alone while the view is hidden,
    // so this comparison still holds when the icon comes back.
    if (alpha != _shownAlpha) changeElementsAlpha(alpha);
    const Vector3 screenPoint = camera.worldToScreenPoint(_worldPosition);
    Vector2 position = pixelFromScreenCenter(screenPoint);
    if (_pixelPerfect) position = {std::rint(position.x), std::rint(position.y)};
    transform().setLocalPosition({position, screenPoint.z});

    // The camera's picture ending short of the screen means that a panel lies to its right. On a
    // screen 1920 wide, a picture ending at 1400 cuts the label there, while one ending at 1920
    // gives INFINITY and leaves it whole.
    const float gapEnd = camera.pixelRect().max().x;
    if (_cutBeforeAPanel && _text) cutTextBefore(gapEnd < static_cast<float>(screen().width) ? gapEnd : INFINITY);
}

void EarthIconView::cutTextBefore(float edge) const {
    // The parent's units are pixels from the centre of the screen.
    const Transform& parent = object().parent()->transform();
    // The right end of the text as now set, in pixels from the left of the screen: a local x of
    // 500 on a screen 1920 wide is 1460. It has to be measured anew after each setText.
    const auto end = [&] {
        return parent.inverseTransformPoint(_text->textMesh().bounds().max).x + static_cast<float>(screen().width) / 2;
    };
    // Starts from the whole label each time, so that a shortened one grows back when there is
    // room. Only text anchored on its left runs towards the edge, so other anchors stop here.
    _text->setText(_label);
    if (_text->anchor() != TextAnchor::MiddleLeft || end() <= edge) return;
    std::string kept = _label;
    // Drops one UTF-8 character in each round: first its continuation bytes, then its leading
    // byte, so that no character is split. If nothing fits, the ellipsis alone remains.
    while (!kept.empty() && end() > edge) {
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) kept.pop_back();
        if (!kept.empty()) kept.pop_back();
        _text->setText(core::trim(kept) + "…");
    }
}

void EarthIconView::destroy() {
    // The new computer reports itself dead until its first updateAlpha, so update must run before
    // isAlive is asked.
    _iconAlphaComputer = std::make_unique<PreDestroyFadeIconAlphaComputer>(std::move(_iconAlphaComputer),
                                                                           _fadeParameters.destroyFadeDuration);
}

// Call it after setup, which replaces the chain, and before destroy: the composed computer keeps
// the default isAlive, which would hide the end of the last fade.
void EarthIconView::addAlphaComputer(IconAlphaComputerPtr alphaComputer) {
    _iconAlphaComputer =
        std::make_unique<ComposedIconAlphaComputer>(std::move(_iconAlphaComputer), std::move(alphaComputer));
}

}  // namespace kav::ui::orbitalPage::icons
