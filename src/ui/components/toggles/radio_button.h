#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/components/toggles/checkbox.h"

namespace kav::ui::utils::components {

struct RadioButtonValues {
    std::string value;  ///< What the choice is known by.
    ToggleValues toggle;
    engine::Color checkedSpriteColor;
    engine::Color uncheckedSpriteColor;
    float fadeDuration = 0;
};

/// One choice of a ButtonGroup. A click can check it, but never uncheck it.
class RadioButton final : public Toggle, public RadioButtonValues {
public:
    using Values = RadioButtonValues;
    explicit RadioButton(Values values) : Toggle(std::move(values.toggle)), Values(std::move(values)) {}

    core::Event<RadioButton&, bool> onValueChanged;

private:
    void showState() override;
    void press() override { Set(true); }
    void raiseValueChanged() override { onValueChanged.raise(*this, isChecked()); }

    engine::Tween _fade;
};

/// Keeps exactly one of its buttons checked; at first, the first.
class ButtonGroup final : public engine::Component {
public:
    explicit ButtonGroup(std::vector<engine::Handle<RadioButton>> buttons) : _buttons(std::move(buttons)) {}

    core::Event<ButtonGroup&, const std::string&> valueChanged;

    std::optional<std::string> selectedValue() const;
    /// Nothing happens when no button has that value.
    void setSelectedValue(std::string_view value);

private:
    void onCreated() override;
    void onButtonStateChanged(RadioButton& button, bool isChecked);
    void selectButton(RadioButton& button);

    std::vector<engine::Handle<RadioButton>> _buttons;
    engine::Handle<RadioButton> _selectedButton;
};

}  // namespace kav::ui::utils::components
