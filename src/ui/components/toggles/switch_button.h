/*
 * Joins two clickable halves into one choice. A SwitchOptionButton only reports its clicks and
 * wears the colour it is told; SwitchButton holds the selected option, derives both colours from
 * it and raises optionChanged. The sides get their text and first colour in SwitchButton's
 * onCreated(), and until then their requested colour is transparent.
 */
#pragma once

#include "core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kav::ui::utils::components {

struct SwitchOptionButtonValues {
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _background;
};

/// One side of a SwitchButton.
class SwitchOptionButton final : public engine::Component,
                                 public engine::PointerClickHandler,
                                 public engine::PointerDownHandler,
                                 private SwitchOptionButtonValues {
public:
    using Values = SwitchOptionButtonValues;
    explicit SwitchOptionButton(Values values) : Values(std::move(values)) {}

    core::Event<> clicked;

    void setup(std::string text, engine::Color color);
    void setColor(engine::Color color, bool immediate);

    void onPointerClick(const engine::PointerEvent&) override { clicked.raise(); }
    void onPointerDown(const engine::PointerEvent&) override {}

private:
    // Jumps to the last colour asked for, so that a fade cut short while the object was off does
    // not leave a shade in between.
    void onEnabled() override { setColor(_requestedColor, true); }

    engine::Color _requestedColor = engine::TRANSPARENT;
    engine::Tween _fade;
};

struct SwitchButtonValues {
    std::string _left;
    std::string _right;
    engine::Color _activeColor;
    engine::Color _inactiveColor;
    engine::Handle<SwitchOptionButton> _leftButton;
    engine::Handle<SwitchOptionButton> _rightButton;
};

/// A choice between two sides; at first, the left.
class SwitchButton final : public engine::Component, private SwitchButtonValues {
public:
    enum class Option { LEFT, RIGHT };

    using Values = SwitchButtonValues;
    explicit SwitchButton(Values values) : Values(std::move(values)) {}

    core::Event<Option> optionChanged;

    Option selectedOption() const { return _selectedOption; }
    // Selecting the current side again changes no colour and raises nothing. The colours change at
    // once unless the caller passes false, as the clicks do.
    void setSelectedOption(Option option, bool immediate = true);

private:
    void onCreated() override;
    engine::Color colorOf(Option side) const { return side == _selectedOption ? _activeColor : _inactiveColor; }

    Option _selectedOption = Option::LEFT;
};

}  // namespace kav::ui::utils::components
