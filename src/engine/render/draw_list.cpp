/*
 * Turns the scene's renderers into one camera's sorted list of draws and plays it back. The
 * constructor filters by layer; add drops meshes that cannot be drawn or seen and gathers what the
 * list has to say about depth and animation. draw then sends meshes straight to the device and
 * quads through the batch, flushing where the two meet so that the sorted order holds.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

/// Shaders widen lines beyond their meshes' bounds, so a little more than the view counts as in view.
constexpr float VIEW_MARGIN = 1.05f;

void drawQuads(const QuadRenderer& renderer, QuadBatch& batch) {
    Matrix4 matrix = renderer.transform().localToWorld();
    // Column 2 is the object's z axis in world space, scale included, so this moves the origin to
    // the lowest z of the bounds.
    matrix[3] += matrix[2] * renderer.localBounds().min.z;
    batch.setDepthTest(renderer.material() && renderer.material()->state().depthTest);
    batch.setClip(std::nullopt);
    batch.setTransform(matrix);
    renderer.draw(batch);
}

}  // namespace

const std::vector<Renderer*>& SceneRenderers::all() {
    // Filled even when the scene has no renderers, so an empty result is not gathered again.
    if (!_all) {
        _all.emplace();
        collect(Engine::current().root());
    }
    return *_all;
}

void SceneRenderers::collect(const SceneObject& object) {
    for (const auto& component : object.components())
        if (auto* renderer = as<Renderer>(component.get()))
            if (renderer->isActiveAndEnabled()) _all->push_back(renderer);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) collect(*child);
}

// _worldToClip is computed from _worldToView, so the members must stay declared in that order.
DrawList::DrawList(const Camera& camera, SceneRenderers& scene)
    : _camera(camera), _worldToView(camera.worldToView()), _worldToClip(camera.projection() * _worldToView) {
    for (Renderer* renderer : scene.all())
        if (_camera.layers() & maskOf(renderer->object().layer())) console::guarded([&] { add(*renderer); });
    const auto rank = [](const Item& item) {
        return std::tuple(item.queue, item.renderer->sortingOrder(), item.distance);
    };
    // Being stable, the sort leaves renderers of equal rank in scene order.
    std::stable_sort(_items.begin(), _items.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
}

bool DrawList::draw(Device& device, QuadBatch& batch) const {
    batch.beginView(_worldToClip);
    for (const Item& item : _items)
        console::guarded([&] {
            if (!item.mesh) return drawQuads(static_cast<const QuadRenderer&>(*item.renderer), batch);
            // Quads gathered so far rank before this mesh, so they must reach the device first.
            batch.flush();
            device.draw(*item.mesh->mesh(), *item.mesh->material(), item.mesh->transform().localToWorld());
        });
    batch.flush();
    return !_animated && !batch.drewProvisionally();
}

void DrawList::add(Renderer& renderer) {
    const Material* material = renderer.material().get();
    const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer);
    if (mesh) {
        if (!material || !mesh->mesh()) return;
        // Noted before the view test: a change to the mesh may alter its bounds and bring it into
        // view. A change of material cannot, so that is noted only after.
        mesh->mesh()->noteDrawnOn(renderer.object().layer());
        if (!isInView(*mesh)) return;
        material->noteDrawnOn(renderer.object().layer());
        _animated |= gameTime() < material->animatedUntil();
    }
    _usesDepth |= material && (material->state().depthTest || material->state().depthWrite);

    const int queue = material ? material->state().queue : TRANSPARENT_QUEUE;
    float distance = 0;
    if (_camera.sorting() == Sorting::Distance) {
        const Vector3 center = renderer.transform().transformPoint(renderer.localBounds().center());
        // Opaque queues go near to far, the others far to near: depths 5 and 9 become -5 and -9,
        // so 9 is drawn first.
        distance = transformPoint(_worldToView, center).z * (queue < TRANSPARENT_QUEUE ? 1.f : -1.f);
    }
    // A NaN would break the ordering that the sort relies on.
    _items.push_back({&renderer, mesh, queue, std::isnan(distance) ? 0 : distance});
}

// Errs towards drawing: a box is dropped only if all eight corners lie beyond the same side.
bool DrawList::isInView(const MeshRenderer& renderer) const {
    if (!renderer.culled()) return true;
    const Matrix4 toClip = _worldToClip * renderer.transform().localToWorld();
    const Bounds box = renderer.localBounds();

    // One bit for each of the view's six sides that every corner so far lies beyond.
    unsigned beyond = 0b111111;
    for (int corner = 0; corner < 8 && beyond != 0; ++corner) {
        const Vector4 point = toClip * Vector4((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                                               (corner & 4 ? box.max : box.min).z, 1);
        for (int axis = 0; axis < 3; ++axis) {
            // Bits 0 to 2 stand for the lower sides, 3 to 5 for the upper. With w = 10, an x of
            // 10.4 is within 10.5 and clears bit 3.
            if (point[axis] >= -point.w * VIEW_MARGIN) beyond &= ~(1U << axis);
            if (point[axis] <= point.w * VIEW_MARGIN) beyond &= ~(8U << axis);
        }
    }
    return beyond == 0;
}

}  // namespace engine
