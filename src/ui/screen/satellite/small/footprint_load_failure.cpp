/*
 * Shows in a footprint's row that its load has failed. show() derives text and tint from the
 * selection's record alone, so it can be repeated whenever that changes. followLoadFailures()
 * calls it when a failure concerns the footprint in the row.
 */
#include "ui/screen/satellite/small/footprint_load_failure.h"

#include "services/selection/selection_service.h"
#include "ui/components/i18n/localization_manager.h"
#include "ui/components/lists/list_element_template.h"
#include "ui/components/toggles/checkbox.h"

namespace kav::ui::screen::satellitePanel::smallPanel {

void FootprintRowTitle::show(const model::FootprintInfoPtr& footprint,
                             const services::selectionService::SelectedFootprints& selected) const {
    const std::string title = footprint->title.value_or("");
    const bool failed = selected.hasFailed(footprint);
    label->setText(failed ? ui::utils::i18n::LocalizationManager::formatText("footprints.failed", title) : title);
    label->setColor(failed ? failedColor : color);
}

void followLoadFailures(ui::utils::components::ListElementTemplate& row,
                        services::selectionService::SelectedFootprints& selected, const model::FootprintInfoPtr& shown,
                        ui::utils::components::Checkbox& checkbox, const FootprintRowTitle& title) {
    // `shown` is captured by reference, so one subscription serves a row through all its refills:
    // the comparison uses the footprint held when the failure arrives, and failures of others are
    // ignored.
    selected.selectedFootprintFailed.add(
        &row, [&selected, &shown, &checkbox, &title](const model::FootprintInfoPtr& footprint) {
            if (footprint != shown) return;
            checkbox.Set(false, false);
            title.show(footprint, selected);
        });
}

}  // namespace kav::ui::screen::satellitePanel::smallPanel
