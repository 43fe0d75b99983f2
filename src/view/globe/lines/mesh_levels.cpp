#include "view/globe/lines/mesh_levels.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "services/geometry/line_levels.h"

namespace kav::view::utils {

using kav::utils::LineLevels;

namespace {

/// The perspective camera that draws the object, if there is one.
const engine::Camera* cameraOf(const engine::SceneObject& object) {
    for (const engine::Camera* camera : engine::RenderSystem::current().cameras())
        if (!camera->orthographic() && (camera->layers() & engine::maskOf(object.layer())) != 0) return camera;
    return nullptr;
}

}  // namespace

MeshLevels& MeshLevels::of(engine::SceneObject& object) {
    auto* found = object.find<MeshLevels>();
    return found ? *found : object.add<MeshLevels>();
}

void MeshLevels::setLevels(std::vector<MeshLevel> levels) {
    _levels = std::move(levels);
    object().get<engine::MeshRenderer>().setMesh(_levels.empty() ? nullptr : _levels.front().mesh);
    onAfterLayout();
}

float MeshLevels::pixelDegrees(const engine::Camera& camera) {
    const float height = glm::length(camera.transform().position()) - 1;
    const float across = 2 * std::tan(camera.fieldOfView() / 2 * engine::DEGREES_TO_RADIANS);
    return std::max(height, 0.f) * across / std::max(camera.pixelRect().height, 1.f) * engine::RADIANS_TO_DEGREES;
}

void MeshLevels::onAfterLayout() {
    const engine::Camera* camera = cameraOf(object());
    auto& renderer = object().get<engine::MeshRenderer>();
    // One whose mesh was taken away draws none.
    if (_levels.empty() || !camera || !renderer.mesh()) return;
    const int wanted = LineLevels::levelFor(pixelDegrees(*camera));
    const MeshLevel* chosen = &_levels.front();
    for (const MeshLevel& level : _levels)
        if (level.level <= wanted) chosen = &level;
    renderer.setMesh(chosen->mesh);
}

}  // namespace kav::view::utils
