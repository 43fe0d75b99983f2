/*
 * Turns a click on the object's button into buttonClicked, carrying the id of its panel.
 */
#include "ui/screen/toolbar/toolbar_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace kav::ui::screen::toolbar {

void ToolbarButton::onCreated() {
    object().get<engine::Button>().clicked.add(this, [this] { buttonClicked.raise(_panelId); });
}

}  // namespace kav::ui::screen::toolbar
