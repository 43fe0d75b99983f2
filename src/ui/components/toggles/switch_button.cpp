/*
 * Paints the two sides of a switch in the active or the inactive colour and tells listeners when
 * the choice moves. A click goes through setSelectedOption() like a call from outside, but fades
 * the colours.
 */
#include "ui/components/toggles/switch_button.h"

#include "engine/tween/tweens.h"

namespace kav::ui::utils::components {

namespace {

constexpr float FADE_DURATION = 0.1f;

}  // namespace

void SwitchOptionButton::setup(std::string text, engine::Color color) {
    _text->setText(std::move(text));
    setColor(color, true);
}

void SwitchOptionButton::setColor(engine::Color color, bool immediate) {
    _requestedColor = color;
    // Stopped in both cases, or an earlier fade would go on painting over the new colour.
    _fade.kill();
    if (immediate)
        _background->setColor(color);
    else
        _fade = engine::tweenColor(*_background, color, FADE_DURATION);
}

void SwitchButton::onCreated() {
    _leftButton->setup(_left, colorOf(Option::LEFT));
    _rightButton->setup(_right, colorOf(Option::RIGHT));
    _leftButton->clicked.add(this, [this] { setSelectedOption(Option::LEFT, false); });
    _rightButton->clicked.add(this, [this] { setSelectedOption(Option::RIGHT, false); });
}

void SwitchButton::setSelectedOption(Option option, bool immediate) {
    if (option == _selectedOption) return;
    // Stored first, since colorOf() compares with it: on a move from LEFT to RIGHT, the left side
    // then gets the inactive colour and the right side the active one.
    _selectedOption = option;
    _leftButton->setColor(colorOf(Option::LEFT), immediate);
    _rightButton->setColor(colorOf(Option::RIGHT), immediate);
    optionChanged.raise(option);
}

}  // namespace kav::ui::utils::components
