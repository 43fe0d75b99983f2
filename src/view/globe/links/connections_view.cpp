/*
 * Builds the lines at the first show; after that, showing and hiding only switch the object and
 * fade its material. Both use one tween, so the later call takes over from the alpha reached so
 * far.
 */
#include "view/globe/links/connections_view.h"

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "model/places/connections.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/lines/surface_points.h"

namespace kav::view::orbitalPage {

void ConnectionsView::show(const model::Connections& connections) {
    if (!_meshConstructed) buildMesh(connections);
    _meshConstructed = true;
    object().setActive(true);
    fadeTo(1);
}

void ConnectionsView::hide() {
    fadeTo(0).onComplete([this] { object().setActive(false); });
}

void ConnectionsView::onDestroyed() {
    // Others may hold the material too, so it is not left half faded.
    if (_material) setAlpha(1);
}

void ConnectionsView::buildMesh(const model::Connections& connections) {
    utils::LineMeshBuilder builder;
    // The vector picks the overload that never refuses, so the whole network lands in one mesh.
    for (const model::KAVPath& path : connections.paths) builder.addPoints(utils::surfacePoints(path.coordinates));
    _lineMesh->setup(builder, _material, _lineWidth.getLineWidth());
}

engine::Tween ConnectionsView::fadeTo(float alpha) {
    // Otherwise a hide still under way could switch the object off after a later show.
    _tweener.kill();
    _tweener =
        engine::tweenFloat(*this, _material->color().a, alpha, _fadeDuration, [this](float now) { setAlpha(now); });
    return _tweener;
}

void ConnectionsView::setAlpha(float alpha) {
    _material->setColor(_material->color().withAlpha(alpha));
}

}  // namespace kav::view::orbitalPage
