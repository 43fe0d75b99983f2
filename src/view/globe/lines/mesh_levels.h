#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace kav::view::utils {

/// A mesh of a shape on the globe, drawn from its level of detail on, until the next mesh's.
struct MeshLevel {
    int level = 0;
    std::shared_ptr<engine::Mesh> mesh;
};

/// Gives the mesh renderer of its object, of a shape's meshes in less and less detail, the coarsest that looks the same
/// as the finest from where the globe camera stands. So a large shape seen whole is drawn with few triangles, and a
/// shape seen near at hand in all its detail, of which the screen shows but a part.
class MeshLevels final : public engine::Component {
public:
    /// Adds one to the object where it has none.
    static MeshLevels& of(engine::SceneObject& object);

    /// Finest first, from level 0. Clearing the renderer's mesh afterwards leaves it empty.
    void setLevels(std::vector<MeshLevel> levels);
    const std::vector<MeshLevel>& levels() const { return _levels; }

    /// Degrees of the ground under a pixel where the globe lies nearest to a camera that looks at its centre, as the
    /// globe camera always does. Nowhere else in the view is a pixel as small on the ground.
    static float pixelDegrees(const engine::Camera& camera);

private:
    /// After the camera has moved, and before the frame is drawn.
    void onAfterLayout() override;

    std::vector<MeshLevel> _levels;
};

}  // namespace kav::view::utils
