#pragma once

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text.h"
#include "recipes/theme.h"

/// The smallest words of the screen's recipes. Each adds one child to `parent`, for a layout group there to place;
/// without one, hang it with `placed`. A `key` names a text of the language file.
namespace kav::recipes {

using namespace engine;

/// Children from the top down, as wide as the column.
SceneObject& column(SceneObject& parent, std::string name, const LinearLayoutValues& layout = {});
/// Children from the left, centred on one line.
SceneObject& row(SceneObject& parent, std::string name, const Padding& padding = {}, float spacing = 0);
/// Takes the room that is to spare in a row or column.
SceneObject& spacer(SceneObject& parent);
/// A child that covers its parent, whatever layout group that has.
SceneObject& overlay(SceneObject& parent, std::string name, const Padding& margin = {});

// These say how an object takes part in layout, and return it. Use one of them on an object.
SceneObject& withHeight(SceneObject& object, float height);
SceneObject& withSize(SceneObject& object, float width, float height);
/// Takes its share of what the others in a row leave, however much or little it holds.
SceneObject& fillingWidth(SceneObject& object);
/// The same in a column; in a column that fits its content, it asks for `preferred`.
SceneObject& fillingHeight(SceneObject& object, float preferred = 0);
/// Hung by anchors, out of reach of the parent's layout group.
SceneObject& placed(SceneObject& object, const Anchoring& anchoring);

/// Paints the object's rectangle, which then also stops pointers.
Image& paint(SceneObject& object, Color color);
/// A hairline round the object's rectangle.
Image& frame(SceneObject& object, Color color = theme::BORDER);
/// A hairline along one of the object's edges.
Image& rule(SceneObject& object, Edge edge, Color color = theme::DIVIDER);
Image& icon(SceneObject& parent, const std::string& sprite, Color color = theme::TEXT, float size = theme::ICON);
/// Turns for as long as it is active.
Image& spinner(SceneObject& parent, float size = theme::ICON);

/// For code to fill; any text but the ones below.
Text& text(SceneObject& parent, TextValues values);
/// One line for code to fill, which ends in an ellipsis where it does not fit.
Text& label(SceneObject& parent, const TextStyle& style = theme::BODY, Color color = theme::TEXT,
            TextAnchor anchor = TextAnchor::MiddleLeft);
/// As many lines as it needs, for code to fill.
Text& paragraph(SceneObject& parent, const TextStyle& style = theme::PARAGRAPH, Color color = theme::TEXT,
                TextAnchor anchor = TextAnchor::UpperLeft);
/// `says(label(row), "filters.offices")`
Text& says(Text& text, std::string key);
/// Quiet spaced capitals over a value; the language file has the text in capitals.
Text& caption(SceneObject& parent, std::string key);

/// Has the inks turn from their own colours to `onGround` as the ground turns opaque, for what lights up when chosen.
void contrastWith(Image& ground, const std::vector<Handle<Graphic>>& inks, Color onGround = theme::ON_ACCENT);

}  // namespace kav::recipes
