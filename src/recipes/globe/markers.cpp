/*
 * Makes two canvases under the scene's UI object, fills one with the globe's icons and the other
 * with satellites, and joins their managers in a controller on that UI object. Arc and strip share
 * the satellites' canvas.
 */
#include "recipes/globe/markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "recipes/globe/earth_icons.h"
#include "recipes/globe/satellite_markers.h"
#include "recipes/layers.h"

namespace kav::recipes {

using namespace engine;

namespace {

SceneObject& pixelCanvas(SceneObject& parent, std::string name, Layer layer, Camera& camera) {
    SceneObject& canvas = parent.addRect(std::move(name));
    canvas.setLayer(layer);
    canvas.add<Canvas>({.camera = camera});
    return canvas;
}

}  // namespace

Markers markers(const Stage& stage) {
    auto& icons = earthIcons(pixelCanvas(stage.sceneUi, "icons", layers::ICONS, stage.iconsCamera), stage.globeCamera);
    SceneObject& fleet = pixelCanvas(stage.sceneUi, "satellites", layers::SATELLITES, stage.satellitesCamera);
    // Made ahead of the controller because the returned struct needs it too, and ahead of the
    // strip, whose objects follow on the same canvas.
    auto& arc = satelliteArc(fleet, stage.globeCamera);
    auto& controller = stage.sceneUi.add<ui::orbitalPage::SceneUIController>({
        ._earthIconViewManager = icons,
        ._satelliteViewsManager = satelliteStrip(fleet),
        ._worldSatelliteViewsManager = arc,
    });
    return {controller, icons, arc};
}

}  // namespace kav::recipes
