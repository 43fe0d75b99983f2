#pragma once

#include "engine/ui/controls/button.h"
#include "recipes/widgets/basics.h"
#include "ui/components/toggles/radio_button.h"
#include "ui/components/toggles/switch_button.h"

/// What can be pressed. Each is at least a finger high, and answers hovering and pressing.
namespace kav::recipes {

using namespace ui::utils::components;

/// Makes the object's rectangle take pointers, and gives the values with which a control there glows under them.
SelectableValues glowWhenPressed(SceneObject& object);

/// A bare icon.
Button& iconButton(SceneObject& parent, std::string name, const std::string& sprite, Color color = theme::QUIET);
Button& closeButton(SceneObject& parent);
/// Accent capitals in an accent frame, optionally after an icon; it dims while it is not interactable.
Button& outlineButton(SceneObject& parent, std::string name, std::string key, const std::string& sprite = {});
/// The same on solid accent, for the one thing that a panel is for.
Button& solidButton(SceneObject& parent, std::string name, std::string key, const std::string& sprite = {});

/// An icon in a ringed disc.
struct Medallion {
    SceneObject& root;
    Image& disc;
    Image& ring;
    Image& glyph;
};
Medallion medallion(SceneObject& parent, std::string name, const std::string& sprite, float diameter);
/// The same in solid accent.
Medallion litMedallion(SceneObject& parent, std::string name, const std::string& sprite, float diameter);

/// A padded row with a hairline beneath it, for a column or as the root of a list's row.
SceneObject& listRow(SceneObject& parent, std::string name);

/// A list row that is a check box as a whole. More may be added to it after the label.
struct CheckRow {
    SceneObject& root;
    Checkbox& checkbox;
    Text& label;
};
CheckRow checkRow(SceneObject& parent, std::string name);

struct Choice {
    std::string value;  ///< Also the name of its object.
    std::string key;
};
/// A row of tabs, the chosen one underlined. Tabs whose titles cannot share its width scroll along it.
ButtonGroup& tabs(SceneObject& parent, std::string name, const std::vector<Choice>& choices);

/// Two sides, of which the chosen one is lit. Their objects are named after their texts.
SwitchButton& twoWaySwitch(SceneObject& parent, const std::string& left, const std::string& right);

}  // namespace kav::recipes
