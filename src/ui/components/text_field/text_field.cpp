#include "ui/components/text_field/text_field.h"

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "ui/components/common/engine_ui_helper.h"

namespace kav::ui::utils::components::textField {

void TextField::describe(tarvo::Description<TextField>& type) {
    type.injectionMethod(&TextField::setup, "keyboardService");
}

void TextField::setup(std::shared_ptr<KeyboardService> keyboardService) {
    _keyboardService = std::move(keyboardService);
    keyboard().dismissed.add(this, &TextField::keyboardService_onDismissed);
}

void TextField::onCreated() {
    // A panel may have given it a text before it is first seen.
    setEnabled(_isEditing);
    _caret->object().setActive(_isEditing);
    showText();
}

KeyboardService& TextField::keyboard() const {
    return core::required(_keyboardService, "The keyboard service of a text field");
}

void TextField::setText(std::string text) {
    if (text == _text) return;
    _text = text;
    showText();
    // Or else the next key would bring the keyboard's old text back.
    if (_isEditing && keyboard().text() != text) keyboard().reset(text);
    textChanged.raise(text);
}

void TextField::showText() {
    _label->setText(_text);
    _label->setEnabled(!_text.empty());
    _placeHolder->setEnabled(_text.empty());
    SetCancelButton(!_text.empty());
}

void TextField::SetCancelButton(bool active) {
    if (_cancel) _cancel->setActive(active);
}

void TextField::reset() {
    setText({});
    // A field listens for characters only during its edition, and then the keyboard's text is that field's.
    const bool anotherIsEditing = !_isEditing && keyboard().newCharTyped.hasListeners();
    if (!anotherIsEditing) keyboard().reset(_text);
}

void TextField::startEdition(std::string text) {
    if (_isEditing) return;
    _isEditing = true;
    setText(text);
    _caret->object().setActive(true);

    keyboard().start(text);
    if (!_isEditing) return keyboard().end();  // Whoever heard of the text has ended the edition already.
    keyboard().textChanged.add(this, &TextField::setText);
    keyboard().newCharTyped.add(this, &TextField::keyboardService_onNewCharTyped);
    keyboard().opened.add(this, &TextField::keyboardService_onOpened);
    _areaClickWatcher.clickDetected.add(this, &TextField::endEdition);
    setEnabled(true);
}

void TextField::endEdition() {
    _isEditing = false;
    _caret->object().setActive(false);

    keyboard().end();
    keyboard().textChanged.removeAll(this);
    keyboard().newCharTyped.removeAll(this);
    keyboard().opened.removeAll(this);
    _areaClickWatcher.clickDetected.removeAll(this);
    _areaClickWatcher.disable();
    _keyboardArea.reset();
    setEnabled(false);
}

void TextField::keyboardService_onNewCharTyped(char32_t character) {
    if (character == U'\n') endEdition();
}

void TextField::keyboardService_onOpened(const engine::Rect& usedArea) {
    _keyboardArea = usedArea;
    _areaClickWatcher.enable(AreaClickWatcher::ClickState::OUTSIDE);
    watchAreas();
}

// The keyboard may have come while the field was still moving in with its panel.
void TextField::onAfterLayout() {
    if (_keyboardArea) watchAreas();
}

void TextField::watchAreas() {
    _areaClickWatcher.setAreas({*_keyboardArea, EngineUIHelper::getScreenRect(rect())});
}

void TextField::keyboardService_onDismissed() {
    endEdition();
    focusLost.raise();
}

}  // namespace kav::ui::utils::components::textField
