#pragma once

#include "recipes/widgets/controls.h"
#include "ui/screen/sites/office_content_panel.h"
#include "ui/screen/sites/teleport_details_panel.h"
#include "ui/screen/sites/teleport_footprint_panel.h"

/// What the panels of offices and teleports hold. Each adds one child to a column.
namespace kav::recipes {

using namespace ui::screen::officePanel;

/// The address, which scrolls when it is long, over the call button.
OfficeContentPanel& officeContent(SceneObject& parent);

/// It asks for no height until the MaxHeightLayout on its object has a limit; without one, have it fill its column.
TeleportDetailsPanel& teleportDetails(SceneObject& parent);

/// With `adjustHeight` it is as high as its rows, up to its `maxHeight`; otherwise it fills its column.
TeleportFootprintPanel& teleportFootprints(SceneObject& parent, bool adjustHeight);

}  // namespace kav::recipes
