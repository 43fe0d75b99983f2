/*
 * Loads the satellites once through the repository and later matches a teleport's satellite and
 * footprint ids against them. The resulting rows go to the list controller and are kept, because
 * their number decides the height of the scroll view.
 */
#include "ui/screen/sites/teleport_footprint_panel.h"

#include <algorithm>

#include "async/task_executor.h"
#include "engine/platform/console.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/content/kav_data_repository.h"

namespace kav::ui::screen::officePanel {

using ui::utils::components::ListElements;

namespace {

// For satellites 1 and 2 and footprint id 10, where satellite 1 has footprints 10 and 11 and
// satellite 2 has only 12, the rows are satellite 1 and footprint 10.
ListElements rowsOf(const model::Teleport& teleport, const model::Satellites& satellites) {
    const auto isNotServed = [&ids = teleport.footprint_ids](const model::FootprintInfoPtr& footprint) {
        return std::find(ids.begin(), ids.end(), footprint->id) == ids.end();
    };

    ListElements rows;
    for (const int id : teleport.satellite_ids) {
        const model::SatellitePtr satellite = satellites.getById(id);
        // An unknown id costs its own rows alone; the remaining satellites are still listed.
        if (!satellite) {
            engine::console::warning("Teleport referencing a satellite that doesn't exist : " + std::to_string(id));
            continue;
        }
        auto footprints = satellite->footprintsWithGeoJson();
        std::erase_if(footprints, isNotServed);
        // Skipped before its row is added, so no satellite stands in the list without a footprint
        // below it.
        if (footprints.empty()) continue;
        rows.emplace_back(satellite);
        rows.insert(rows.end(), footprints.begin(), footprints.end());
    }
    return rows;
}

}  // namespace

void TeleportFootprintPanel::describe(tarvo::Description<TeleportFootprintPanel>& type) {
    type.autoInject(&Values::_listController, "_listController");
    type.injectionMethod(&TeleportFootprintPanel::setup, "repository");
}

void TeleportFootprintPanel::setup(model::KAVDataRepository& repository) {
    // The answer just stores the satellites; rows appear with the next fillFootprintList.
    halcyra::async::TaskExecutor::startFor(*this, repository.getSatellites(),
                                           [this](const model::SatellitesPtr& loaded) { setSatellites(loaded); });
}

void TeleportFootprintPanel::fillFootprintList(const model::Teleport& teleport) {
    _elements = _satellites ? rowsOf(teleport, *_satellites) : ListElements();
    _listController->setElements(_elements);
    if (_adjustHeight) adjustPanelHeight();
}

void TeleportFootprintPanel::adjustPanelHeight() const {
    // Satellite and footprint rows count alike: with items of 40 and a maximum of 100, two rows
    // ask for 80 and three for 100. A maximum of 0 means no height, not an unlimited one.
    _scrollView->setPreferredHeight(std::min(_itemHeight * static_cast<float>(_elements.size()), maxHeight));
}

}  // namespace kav::ui::screen::officePanel
