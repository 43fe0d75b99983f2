/*
 * Ties a marker to its orbital position and passes that position to the placer on the same object,
 * so show has to run before viewPlacer() is used.
 */
#include "view/globe/satellites/markers/orbital_position_view.h"

#include "engine/scene/scene_object.h"
#include "view/globe/satellites/flat/orbital_position_view_placer.h"

namespace kav::ui::orbitalPage::satellites {

void OrbitalPositionView::show(model::OrbitalPositionPtr orbitalPosition, std::string objectName) {
    _orbitalPosition = std::move(orbitalPosition);
    object().setName(std::move(objectName));
    _viewPlacer = object().get<OrbitalPositionViewPlacer>();
    _viewPlacer->setup(*_orbitalPosition);
}

}  // namespace kav::ui::orbitalPage::satellites
