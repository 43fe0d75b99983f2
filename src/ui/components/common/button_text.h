#pragma once

// Not used by the application; kept for buttons whose text follows their state.

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace kav::ui::utils {

struct ButtonTextValues {
    engine::Color normalColor;
    engine::Color disabledColor;
};

/// Colours the text on its object by whether the button at or above it can be used.
class ButtonText final : public engine::Component, public ButtonTextValues {
public:
    using Values = ButtonTextValues;
    explicit ButtonText(const Values& values) : Values(values) {}

private:
    void onFirstFrame() override {
        text = object().get<engine::Text>();
        targetButton = object().findInParents<engine::Button>();
    }
    void onFrame() override { text->setColor(targetButton->interactable() ? normalColor : disabledColor); }

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Button> targetButton;
};

}  // namespace kav::ui::utils
