#include "view/globe/lines/mesh_levels.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "async/elementary_tasks.h"
#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "core/errors.h"
#include "engine/engine.h"
#include "engine/platform/heap.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "services/geometry/line_levels.h"

namespace kav::view::utils {

using namespace halcyra::async;
using kav::utils::LineLevels;

namespace {

/// Of the radius of the view: the ground that a mesh of the ground in view holds, and the view that it is made again
/// for once that leaves it.
constexpr float MADE_ROUND = 1.5f;
constexpr float REMADE_AHEAD = 1.25f;

/// The perspective camera that draws the object, if there is one.
const engine::Camera* cameraOf(const engine::SceneObject& object) {
    for (const engine::Camera* camera : engine::RenderSystem::current().cameras())
        if (!camera->orthographic() && (camera->layers() & engine::maskOf(object.layer())) != 0) return camera;
    return nullptr;
}

/// The shape of which a finer mesh is being made: one in the whole scene at a time, so that what making one takes for
/// a moment, such as a triangulation, has gone before the next begins. That holds until the graphics side has taken
/// the mesh, a piece in each frame, and it has been drawn: until then it is held twice, and a triangulation beside it
/// would take as much again.
struct MeshMaking final : engine::System {
    const MeshLevels* maker = nullptr;
    /// The frame in which the mesh that came is drawn at the latest, or in which it was dropped.
    std::int64_t drawnIn = -1;
};

MeshMaking& meshMaking() {
    return engine::Engine::current().system<MeshMaking>();
}

const MeshLevels*& makerOfMeshes() {
    return meshMaking().maker;
}

/// Once the mesh that came has been drawn. What making it took, and its own copy, were freed on other threads' heaps
/// than the one that the next takes from, and would be held beside it.
void letMakerGo() {
    MeshMaking& making = meshMaking();
    if (making.drawnIn < 0 || engine::Engine::current().frameCount() <= making.drawnIn) return;
    making.maker = nullptr;
    making.drawnIn = -1;
    engine::heap::giveBackFreePages();
}

}  // namespace

bool GlobeCap::holds(const engine::Vector3& point) const {
    return whole() || glm::dot(centre, point) >= std::cos(radians) * glm::length(point);
}

bool GlobeCap::holds(const GlobeCap& other) const {
    if (whole()) return true;
    const float between = std::acos(std::clamp(glm::dot(centre, other.centre), -1.f, 1.f));
    return between + other.radians <= radians;
}

MeshLevels& MeshLevels::of(engine::SceneObject& object) {
    auto* found = object.find<MeshLevels>();
    return found ? *found : object.add<MeshLevels>();
}

void MeshLevels::setLevels(std::vector<MeshLevel> levels) {
    if (!levels.empty() && !levels.back().mesh) throw core::ArgumentError("The coarsest level has no mesh");
    dropComing();
    _levels = std::move(levels);
    ++_generation;
    object().get<engine::MeshRenderer>().setMesh(_levels.empty() ? nullptr : nearestMade(0, {}));
    onAfterLayout();
}

float MeshLevels::pixelDegrees(const engine::Camera& camera) {
    const float height = glm::length(camera.transform().position()) - 1;
    const float across = 2 * std::tan(camera.fieldOfView() / 2 * engine::DEGREES_TO_RADIANS);
    return std::max(height, 0.f) * across / std::max(camera.pixelRect().height, 1.f) * engine::RADIANS_TO_DEGREES;
}

GlobeCap MeshLevels::inView(const engine::Camera& camera) const {
    const engine::Vector3 eye = object().transform().inverseTransformPoint(camera.transform().position());
    const float distance = glm::length(camera.transform().position());
    if (distance <= 1 || glm::length(eye) <= 0) return {};
    // The ray to a corner of the screen, off the axis by the widest angle, meets the globe that far from the centre,
    // or else misses it, and the horizon bounds the view.
    const engine::Rect pixels = camera.pixelRect();
    const float aspect = pixels.width / std::max(pixels.height, 1.f);
    const float corner =
        std::atan(std::tan(camera.fieldOfView() / 2 * engine::DEGREES_TO_RADIANS) * std::sqrt(1 + aspect * aspect));
    const float reach = distance * std::sin(corner);
    const float radians = reach >= 1 ? std::acos(1 / distance) : std::asin(reach) - corner;
    return {glm::normalize(eye), radians};
}

void MeshLevels::onAfterLayout() {
    letMakerGo();
    if (_coming.mesh && !engine::RenderSystem::current().preloading(*_coming.mesh)) {
        _levels[_coming.index].mesh = std::exchange(_coming.mesh, nullptr);
        _levels[_coming.index].around = _coming.around;
        // Coming at the end of a frame, it is drawn in the next.
        meshMaking().drawnIn = engine::Engine::current().frameCount() + 1;
    }
    const engine::Camera* camera = cameraOf(object());
    auto& renderer = object().get<engine::MeshRenderer>();
    // One whose mesh was taken away draws none.
    if (_levels.empty() || !camera || !renderer.mesh()) return;
    const size_t chosen = chosenFor(*camera);
    if (_coming.mesh && _coming.index + 1 < chosen) dropComing();
    for (size_t i = 0; i + 1 < chosen; ++i)
        if (_levels[i].make) _levels[i].mesh.reset();
    const GlobeCap view = inView(*camera);
    if (const std::optional<GlobeCap> ground = toMake(chosen, view)) make(chosen, *ground);
    renderer.setMesh(nearestMade(chosen, view));
}

size_t MeshLevels::chosenFor(const engine::Camera& camera) const {
    const int wanted = LineLevels::levelFor(pixelDegrees(camera));
    size_t chosen = 0;
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i].level <= wanted) chosen = i;
    return chosen;
}

std::optional<GlobeCap> MeshLevels::toMake(size_t index, const GlobeCap& view) const {
    const MeshLevel& level = _levels[index];
    if (!level.make) return std::nullopt;
    if (!level.inViewOnly) return level.mesh ? std::nullopt : std::optional<GlobeCap>(GlobeCap{});
    // Again before the view reaches the edge of what it holds, so that the new one mostly comes before it is missed.
    if (level.mesh && level.around.holds(view.widened(REMADE_AHEAD))) return std::nullopt;
    return view;
}

bool MeshLevels::waitsToMake() const {
    const engine::Camera* camera = cameraOf(object());
    if (_levels.empty() || !camera || !object().get<engine::MeshRenderer>().mesh()) return false;
    return toMake(chosenFor(*camera), inView(*camera)).has_value();
}

void MeshLevels::make(size_t index, const GlobeCap& view) {
    if (makerOfMeshes()) return;
    // The shapes below first, such as the surfaces under an outline: the triangulation that a surface takes for a
    // moment would otherwise meet the finer outline, and the outline in view is the smaller of the two.
    for (const MeshLevels* below : object().findAllInChildren<MeshLevels>())
        if (below != this && below->waitsToMake()) return;
    makerOfMeshes() = this;
    const GlobeCap around = view.widened(MADE_ROUND);
    const auto made = std::make_shared<ThreadedTask<std::shared_ptr<engine::Mesh>>>(
        [make = _levels[index].make, around] { return make(around); });
    const auto arrived = [this, index, around, generation = _generation](std::shared_ptr<engine::Mesh> mesh) {
        if (!mesh) {
            makerOfMeshes() = nullptr;
            // Made in vain, and so it would be again.
            if (generation == _generation) _levels[index].make = nullptr;
            return;
        }
        if (generation != _generation) {
            meshMaking().drawnIn = engine::Engine::current().frameCount();
            return;
        }
        // Drawn once the graphics side has all of it; the level's mesh until then, if it has one.
        engine::RenderSystem::current().preload(mesh);
        _coming = {index, std::move(mesh), around};
        onAfterLayout();
    };
    TaskExecutor::startFor(*this, RunOnUIThreadHelper::continueOnUIThread(made, *this), arrived,
                           [arrived](const std::exception_ptr&) { arrived(nullptr); });
}

void MeshLevels::dropComing() {
    if (!std::exchange(_coming.mesh, nullptr) || makerOfMeshes() != this) return;
    meshMaking().drawnIn = engine::Engine::current().frameCount();
}

void MeshLevels::onDisabled() {
    dropComing();
}

void MeshLevels::onDestroyed() {
    if (makerOfMeshes() != this) return;
    makerOfMeshes() = nullptr;
    meshMaking().drawnIn = -1;
}

const std::shared_ptr<engine::Mesh>& MeshLevels::nearestMade(size_t index, const GlobeCap& view) const {
    const auto shows = [&](size_t at) {
        const MeshLevel& level = _levels[at];
        return level.mesh && (!level.inViewOnly || level.around.holds(view) || at + 1 == _levels.size());
    };
    for (size_t distance = 0;; ++distance) {
        if (index + distance < _levels.size() && shows(index + distance)) return _levels[index + distance].mesh;
        if (distance <= index && shows(index - distance)) return _levels[index - distance].mesh;
    }
}

}  // namespace kav::view::utils
