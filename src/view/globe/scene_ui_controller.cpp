/*
 * Declares which views the container is to fill with services, and lets a debugging component swap
 * the flat and the 3D satellite views.
 */
#include "view/globe/scene_ui_controller.h"

#include "view/globe/icons/earth_icon_view_manager.h"
#include "view/globe/satellites/flat/flat_satellites_view.h"
#include "view/globe/satellites/world/world_satellites_views_manager.h"

namespace kav::ui::orbitalPage {

void SceneUIController::describe(tarvo::Description<SceneUIController>& type) {
    type.autoInject(&SceneUIController::_earthIconViewManager, "_earthIconViewManager");
    type.autoInject(&SceneUIController::_satelliteViewsManager, "_satelliteViewsManager");
    type.autoInject(&SceneUIController::_worldSatelliteViewsManager, "_worldSatelliteViewsManager");
}

void Satellites2D3DToggler::toggle() const {
    // Each view's own flag is flipped, so the two alternate only if exactly one was active before;
    // two active views would both vanish.
    for (engine::SceneObject* view : {&_satelliteViewsManager->object(), &_worldSatelliteViewsManager->object()})
        view->setActive(!view->activeSelf());
}

}  // namespace kav::ui::orbitalPage
