/*
 * Leads a click and a submit alike to the subclass's press(), and has Set() store and draw a
 * changed state before it tells anyone.
 */
#include "ui/components/toggles/checkbox.h"

namespace kav::ui::utils::components {

void Toggle::Set(bool value, bool sendCallback) {
    if (value == _checked) return;
    // Stored before the event, so a listener that sets the same value again returns at once.
    _checked = value;
    showState();
    if (sendCallback) raiseValueChanged();
}

void Toggle::onPointerClick(const engine::PointerEvent& event) {
    if (accepts(event)) press();
}

void Toggle::onSubmit() {
    if (isUsable()) press();
}

void Toggle::showState() {
    if (checkImage) checkImage->setSprite(_checked ? checkedSprite : uncheckedSprite);
}

void Toggle::onEnabled() {
    Selectable::onEnabled();
    showState();
}

}  // namespace kav::ui::utils::components
