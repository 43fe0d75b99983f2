#pragma once

#include "recipes/widgets/basics.h"
#include "ui/components/text_field/text_field.h"
#include "ui/screen/search/input_field_focus_giver.h"

namespace kav::recipes {

/// A text field one row high, with a button that empties it. A long text scrolls so that its end is in view while it
/// is edited. The field's panel has it injected, and starts an edition when the focus giver asks.
struct TextEntry {
    SceneObject& root;
    ui::utils::components::textField::TextField& field;
    ui::screen::searchPanel::InputFieldFocusGiver& focusGiver;
};
TextEntry textEntry(SceneObject& parent, std::string name, std::string placeholderKey, const std::string& sprite = {});

}  // namespace kav::recipes
