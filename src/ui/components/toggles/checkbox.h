/*
 * Splits a two-state control into what is common and what differs: Toggle holds the state, takes
 * the input and swaps the sprites, while its subclasses decide in press() what a click does and in
 * raiseValueChanged() whom to tell. Checkbox flips the state at each press.
 */
#pragma once

#include "core/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"

namespace kav::ui::utils::components {

struct ToggleValues {
    engine::Handle<engine::Image> checkImage;  ///< Optional.
    engine::Sprite checkedSprite;
    engine::Sprite uncheckedSprite;
    engine::SelectableValues selectable;
};

/// What check boxes and radio buttons share: two states, shown by two sprites.
class Toggle : public engine::Selectable,
               public engine::PointerClickHandler,
               public engine::SubmitHandler,
               public ToggleValues {
public:
    bool isChecked() const { return _checked; }
    /// Nothing happens when that is the state already.
    void Set(bool value, bool sendCallback = true);

    void onPointerClick(const engine::PointerEvent& event) override;
    void onSubmit() override;

protected:
    // Selectable is the first base and so is built first, from a part of values that is moved away
    // only afterwards.
    explicit Toggle(ToggleValues values) : Selectable(values.selectable), ToggleValues(std::move(values)) {}

    // Also runs with an unchanged state, at enabling and on the first frame, so an override must
    // bear being repeated.
    virtual void showState();

private:
    void onEnabled() override;
    void onFirstFrame() override { showState(); }

    virtual void press() = 0;
    virtual void raiseValueChanged() = 0;

    bool _checked = false;
};

class Checkbox final : public Toggle {
public:
    using Values = ToggleValues;
    explicit Checkbox(Values values) : Toggle(std::move(values)) {}

    core::Event<bool> onValueChanged;

private:
    void press() override { Set(!isChecked()); }
    void raiseValueChanged() override { onValueChanged.raise(isChecked()); }
};

}  // namespace kav::ui::utils::components
