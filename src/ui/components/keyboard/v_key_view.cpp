/*
 * Sets up a key's look and turns pointer events into presses and releases for its handler. A setup
 * call must come before any report, since it supplies the key and the handler. It also destroys
 * the label or the icon, whichever the key does not use.
 */
#include "ui/components/keyboard/v_key_view.h"

#include "core/text.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"

namespace kav::ui::utils::components::virtualKeyboard {

using namespace engine;

void VKeyView::setupTextKey(VKeyPtr key, VKeyEventHandler keyPressedHandler, float relativeWidth) {
    setupKey(std::move(key), std::move(keyPressedHandler), relativeWidth);
    _text->setText(_key->text());
    destroy(_iconImage->object());
}

void VKeyView::setupImageKey(VKeyPtr key, VKeyEventHandler keyPressedHandler, Sprite sprite, float relativeWidth) {
    setupKey(std::move(key), std::move(keyPressedHandler), relativeWidth);
    _iconImage->setSprite(std::move(sprite));
    if (_forceNativeSize) _iconImage->setNativeSize();
    destroy(_text->object());
}

void VKeyView::setupKey(VKeyPtr key, VKeyEventHandler keyPressedHandler, float relativeWidth) {
    _key = std::move(key);
    _keyPressedHandler = std::move(keyPressedHandler);
    object().setName(_key->ToString());
    auto& layout = object().get<LayoutElement>();
    // Multiplies the width already there, so a view is set up once: 100 with a factor of 1.5 gives
    // 150, and a second call would give 225.
    layout.setPreferredWidth(layout.sizes(Axis::Horizontal).preferred * relativeWidth);
    _bgImage->setSprite(_inactiveSprite);
}

void VKeyView::changeCase(bool upperCase) {
    // Starts from the key's own label, not the one shown, so lower case can be restored.
    _text->setText(upperCase ? core::toUpper(_key->text()) : _key->text());
}

void VKeyView::onDisabled() {
    // A key that goes away under a finger never hears it lift, and would repeat at the next opening.
    if (_held && _bgImage) report(VKeyEventType::RELEASED);
}

void VKeyView::report(VKeyEventType eventType) {
    _held = eventType == VKeyEventType::PRESSED;
    _bgImage->setSprite(_held ? _clickedSprite : _inactiveSprite);
    _keyPressedHandler(_key, eventType);
}

}  // namespace kav::ui::utils::components::virtualKeyboard
