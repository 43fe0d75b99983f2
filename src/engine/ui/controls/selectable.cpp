/*
 * Keeps the ids of the pointers over and pressing a control, and derives from them and from
 * interactable the tint its target should have. Each change restarts a fade, which onAfterLayout
 * advances frame by frame; enabling and disabling set the tint at once.
 */
#include "engine/ui/controls/selectable.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace engine {

Selectable::Selectable(const Values& values) {
    _selectable.values = values;
}

void Selectable::setInteractable(bool interactable) {
    if (std::exchange(_selectable.values.interactable, interactable) != interactable) fadeToWantedTint();
}

void Selectable::onPointerDown(const PointerEvent& event) {
    if (event.button == PointerButton::Left) _selectable.pressing.push_back(event.pointerId);
    fadeToWantedTint();
}

void Selectable::onPointerUp(const PointerEvent& event) {
    // By id, so the control stays pressed while another pointer still holds it.
    std::erase(_selectable.pressing, event.pointerId);
    fadeToWantedTint();
}

void Selectable::onPointerEnter(const PointerEvent& event) {
    _selectable.hovering.push_back(event.pointerId);
    fadeToWantedTint();
}

void Selectable::onPointerExit(const PointerEvent& event) {
    std::erase(_selectable.hovering, event.pointerId);
    fadeToWantedTint();
}

void Selectable::onEnabled() {
    if (!_selectable.values.target) _selectable.values.target = object().find<Graphic>();
    showTint(wantedTint());
}

void Selectable::onDisabled() {
    // Pointers from before must not leave it hovered or pressed when it is enabled again.
    _selectable.hovering.clear();
    _selectable.pressing.clear();
    _selectable.fadeLeft = 0;
    showTint(wantedTint());
}

Color Selectable::wantedTint() const {
    const Tints& tints = _selectable.values.tints;
    // The order ranks the states: disabled hides pressed, and pressed hides hovered.
    if (!interactable()) return tints.disabled;
    if (!_selectable.pressing.empty()) return tints.pressed;
    return _selectable.hovering.empty() ? tints.normal : tints.hovered;
}

void Selectable::fadeToWantedTint() {
    const Values& values = _selectable.values;
    if (!values.target) return;
    if (!isActiveAndEnabled() || values.tints.fadeDuration <= 0) return showTint(wantedTint());
    // Starts from the tint now shown, so a fade that is interrupted does not jump.
    _selectable.fadeStart = values.target->tint();
    _selectable.fadeLeft = values.tints.fadeDuration;
}

void Selectable::onAfterLayout() {
    if (_selectable.fadeLeft <= 0) return;
    _selectable.fadeLeft -= deltaTime();
    // The last argument is the share of the old tint: with 0.025 of 0.1 seconds left, a quarter.
    showTint(lerp(wantedTint(), _selectable.fadeStart, _selectable.fadeLeft / _selectable.values.tints.fadeDuration));
}

void Selectable::showTint(const Color& tint) {
    if (_selectable.values.target) _selectable.values.target->setTint(tint);
}

}  // namespace engine
