#pragma once

#include "engine/ui/text.h"
#include "ui/components/toggles/checkbox.h"

namespace kav::ui::screen::satellitePanel::smallPanel {

/// What a footprint row shows when the footprint that it ticked could not be loaded: the tick goes, and the failure
/// stands in place of the title until the row is filled or ticked again.
void showLoadFailure(engine::Text& label, ui::utils::components::Checkbox& checkbox);

}  // namespace kav::ui::screen::satellitePanel::smallPanel
