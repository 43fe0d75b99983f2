#include "ui/screen/satellite/small/footprint_load_failure.h"

#include "ui/components/i18n/localization_manager.h"

namespace kav::ui::screen::satellitePanel::smallPanel {

void showLoadFailure(engine::Text& label, ui::utils::components::Checkbox& checkbox) {
    checkbox.Set(false, false);
    label.setText(ui::utils::i18n::LocalizationManager::getText("footprints.failed"));
}

}  // namespace kav::ui::screen::satellitePanel::smallPanel
