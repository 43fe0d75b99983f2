#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "recipes/widgets/controls.h"
#include "ui/components/accordion/accordion.h"
#include "ui/components/lists/combo_box.h"

/// What scrolls or unfolds.
namespace kav::recipes {

/// A column that scrolls when it is higher than its root. The root has no size of its own: give it one.
struct ScrollArea {
    SceneObject& root;
    SceneObject& content;
    ScrollView& view;
};
/// Without `hidesScrollbar`, it is for the caller to switch the scrollbar on and off.
ScrollArea scrollArea(SceneObject& parent, std::string name, const LinearLayoutValues& layout = {},
                      bool hidesScrollbar = true);
/// The same, with a root that asks for the content's height, up to `maxHeight`, and gives way where room is short.
ScrollArea fittedScrollArea(SceneObject& parent, std::string name, float maxHeight,
                            const LinearLayoutValues& layout = {});

/// A virtual list, whose object has no size of its own. Build its rows on `listRow` or `checkRow`.
HeterogeneousListController& virtualList(SceneObject& parent, std::string name, std::vector<RowTemplate> rows,
                                         RowTemplate fallbackRow = {});
/// A list's header row, which shows any element by its text.
ListElementTemplate& headerRow(SceneObject& parent);

/// A combo box in a slot one row high (its object's parent), from which it unfolds over its neighbours within `room`
/// (without one, the screen). The slot closes while the combo box is inactive.
ComboBox& comboBox(SceneObject& parent, std::string name, RectTransform* room = nullptr, int openLines = 5);

/// A section of an accordion. `content` is a column, as high as what is put in it.
struct Section {
    AccordionElement& element;
    SceneObject& content;
};
Section section(SceneObject& parent, std::string name, std::string key, const LinearLayoutValues& layout = {});
/// Makes one accordion of the sections that are children of `column`.
Accordion& accordionOf(SceneObject& column);

}  // namespace kav::recipes
