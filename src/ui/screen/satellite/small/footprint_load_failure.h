#pragma once

#include "engine/ui/text.h"
#include "model/satellites/footprint_info.h"
#include "services/fwd.h"

namespace kav::ui::utils::components {
class Checkbox;
class ListElementTemplate;
}  // namespace kav::ui::utils::components

/// How a footprint's row, wherever it was ticked, says that its footprint could not be loaded: the tick goes, and the
/// row's one line reads "Could not load <title>" in a quieter tint, so that an ellipsis cuts the title, not the
/// failure. The selection keeps the failure, so a row filled anew says the same, until the footprint is ticked again.
namespace kav::ui::screen::satellitePanel::smallPanel {

/// The one line of a footprint's row, as the scene makes it.
struct FootprintRowTitle {
    engine::Handle<engine::Text> label;
    engine::Color color = engine::WHITE;        ///< Of the title.
    engine::Color failedColor = engine::WHITE;  ///< Of the title that says that its footprint could not be loaded.

    void show(const model::FootprintInfoPtr& footprint,
              const services::selectionService::SelectedFootprints& selected) const;
};

/// Has `row` untick `checkbox` and say so in `title` when `shown`, the row's footprint of the moment, fails to load.
/// Each reference must live as long as the row.
void followLoadFailures(ui::utils::components::ListElementTemplate& row,
                        services::selectionService::SelectedFootprints& selected, const model::FootprintInfoPtr& shown,
                        ui::utils::components::Checkbox& checkbox, const FootprintRowTitle& title);

}  // namespace kav::ui::screen::satellitePanel::smallPanel
