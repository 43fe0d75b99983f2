/*
 * Fades a radio button's check image between two colours and lets a group keep one button
 * selected. Clicks and setSelectedValue() both end in selectButton(), which unchecks the old
 * button and announces the new value.
 */
#include "ui/components/toggles/radio_button.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace kav::ui::utils::components {

void RadioButton::showState() {
    Toggle::showState();
    if (!checkImage) return;
    _fade.kill();
    _fade = engine::tweenColor(*checkImage, isChecked() ? checkedSpriteColor : uncheckedSpriteColor, fadeDuration);
}

std::optional<std::string> ButtonGroup::selectedValue() const {
    return _selectedButton ? std::optional(_selectedButton->value) : std::nullopt;
}

void ButtonGroup::setSelectedValue(std::string_view value) {
    for (const auto& button : _buttons)
        if (button->value == value) return selectButton(*button);
}

void ButtonGroup::onCreated() {
    for (const auto& button : _buttons) button->onValueChanged.add(this, &ButtonGroup::onButtonStateChanged);
    // A value chosen before creation stands.
    if (!_selectedButton && !_buttons.empty()) selectButton(*_buttons.front());
}

void ButtonGroup::onButtonStateChanged(RadioButton& button, bool isChecked) {
    if (isChecked) selectButton(button);
}

void ButtonGroup::selectButton(RadioButton& button) {
    if (_selectedButton.get() == &button) return;
    if (_selectedButton) _selectedButton->Set(false);
    _selectedButton = button;
    // The selection is stored before this call, because Set() raises the button's event and so
    // comes back to selectButton(), which must then return at once; otherwise valueChanged would
    // be raised twice.
    button.Set(true);
    valueChanged.raise(*this, button.value);
}

}  // namespace kav::ui::utils::components
