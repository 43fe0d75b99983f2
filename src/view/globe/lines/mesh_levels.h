#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace kav::view::utils {

/// The ground within an angle of a point of the globe, in the frame of the shape's object.
struct GlobeCap {
    /// From the globe's centre, of length 1.
    engine::Vector3 centre{0, 0, 1};
    float radians = engine::PI;

    bool whole() const { return radians >= engine::PI; }
    /// The same ground and `factor` times as far round it, at most the whole globe.
    GlobeCap widened(float factor) const { return {centre, std::min(factor * radians, engine::PI)}; }
    bool holds(const engine::Vector3& point) const;
    bool holds(const GlobeCap& other) const;
};

/// A mesh of a shape on the globe, drawn from its level of detail on, until the next mesh's.
struct MeshLevel {
    int level = 0;
    std::shared_ptr<engine::Mesh> mesh;
    /// Where given, makes the mesh on a worker thread, only while the camera is near enough to need it: the data it
    /// starts from is far smaller than the mesh, and the more so in the graphics driver's memory. It is given the
    /// ground that the mesh is to hold: the whole globe, or where `inViewOnly`, the ground in view and half as far
    /// again round it, so that a shape seen near at hand on one edge has the rest of it neither made nor held. Such a
    /// mesh has the bounds of the whole, to be drawn among other shapes in the same order as the whole would be.
    std::function<std::shared_ptr<engine::Mesh>(const GlobeCap& around)> make;
    bool inViewOnly = false;
    /// What the mesh holds. It is made again as the view nears its edge, and once the view leaves it, the nearest level
    /// that holds the view is drawn until the new one has come.
    GlobeCap around;
};

/// Gives the mesh renderer of its object, of a shape's meshes in less and less detail, the coarsest that looks the same
/// as the finest from where the globe camera stands. So a large shape seen whole is drawn with few triangles, and a
/// shape seen near at hand in all its detail, of which the screen shows but a part.
/// A mesh made on demand comes a few frames later, and is drawn once the graphics side has taken all of it, a few
/// megabytes in each frame; the level nearest to it is drawn meanwhile. It is let go when the camera stands two levels
/// further off, so that moving to and fro over one bound does not make it again. One that cannot be made is not tried
/// again. One mesh is made at a time in the whole scene, the one that the camera needs when the last has come: while
/// it zooms in, each level that it passes would otherwise be made at once, each on a thread of its own.
class MeshLevels final : public engine::Component {
public:
    /// Adds one to the object where it has none.
    static MeshLevels& of(engine::SceneObject& object);

    /// Finest first, from level 0; the coarsest has its mesh. Clearing the renderer's mesh afterwards leaves it empty.
    void setLevels(std::vector<MeshLevel> levels);
    const std::vector<MeshLevel>& levels() const { return _levels; }

    /// Degrees of the ground under a pixel where the globe lies nearest to a camera that looks at its centre, as the
    /// globe camera always does. Nowhere else in the view is a pixel as small on the ground.
    static float pixelDegrees(const engine::Camera& camera);
    /// The ground that the camera shows of the globe, in the frame of the object.
    GlobeCap inView(const engine::Camera& camera) const;

private:
    /// After the camera has moved, and before the frame is drawn.
    void onAfterLayout() override;
    void onDisabled() override;
    void onDestroyed() override;

    size_t chosenFor(const engine::Camera& camera) const;
    /// The view that the level's mesh is to be made for, if it is to be made.
    std::optional<GlobeCap> toMake(size_t index, const GlobeCap& view) const;
    bool waitsToMake() const;
    void make(size_t index, const GlobeCap& view);
    /// Lets the maker go in the next frame.
    void dropComing();
    /// The made mesh nearest to the level's that holds the view, the coarser where two are as near.
    const std::shared_ptr<engine::Mesh>& nearestMade(size_t index, const GlobeCap& view) const;

    std::vector<MeshLevel> _levels;
    /// A mesh made, on its way to the graphics side.
    struct {
        size_t index = 0;
        std::shared_ptr<engine::Mesh> mesh;
        GlobeCap around;
    } _coming;
    /// Counts the sets of levels, so that a mesh made for those before is dropped.
    int _generation = 0;
};

}  // namespace kav::view::utils
