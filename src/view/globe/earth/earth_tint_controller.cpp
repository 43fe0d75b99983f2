/*
 * Lays one colour over the materials of all the tiles, and touches them only when the wanted tint
 * differs from the one last applied.
 */
#include "view/globe/earth/earth_tint_controller.h"

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "view/globe/earth/earth_sector.h"

namespace kav::view::orbitalPage::earth {

void EarthTintController::onFrame() {
    if (_tint != _currentTint) apply(_tint);
}

void EarthTintController::apply(engine::Color tint) {
    // The tiles get their materials during their own setup, so the renderers are looked up on
    // first need. While none is found, _currentTint stays as it was and onFrame() tries again.
    if (_sectorMeshRenderers.empty()) collectRenderers();
    if (_sectorMeshRenderers.empty()) return;
    for (const auto& renderer : _sectorMeshRenderers)
        if (renderer) renderer->material()->setColor("_TintColor", tint);
    _currentTint = tint;
}

void EarthTintController::collectRenderers() {
    for (const auto* geometry : object().findAllInChildren<EarthSectorGeometry>()) {
        auto& renderer = geometry->object().get<engine::MeshRenderer>();
        if (renderer.material()) _sectorMeshRenderers.emplace_back(renderer);
    }
}

}  // namespace kav::view::orbitalPage::earth
