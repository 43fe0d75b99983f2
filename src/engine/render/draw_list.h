#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/math.h"

namespace engine {

class Camera;
class Device;
class MeshRenderer;
class QuadBatch;
class Renderer;
class SceneObject;

/// The active and enabled renderers of the scene, in its order: gathered once, when first asked for, for all the
/// cameras of a frame. It is good for one frame.
class SceneRenderers {
public:
    const std::vector<Renderer*>& all();

private:
    void collect(const SceneObject& object);

    std::optional<std::vector<Renderer*>> _all;
};

/// The renderers that a camera sees, in the order in which they are drawn. It is good for one frame.
class DrawList {
public:
    struct Item {
        Renderer* renderer;
        const MeshRenderer* mesh;  ///< Null for a QuadRenderer.
        int queue;
        float distance;  ///< Negated where the far comes first.
    };

    DrawList(const Camera& camera, SceneRenderers& scene);

    const std::vector<Item>& items() const { return _items; }
    bool usesDepth() const { return _usesDepth; }

    /// Into the device's viewport. False when the next frame would look different although nothing changes.
    bool draw(Device& device, QuadBatch& batch) const;

private:
    void add(Renderer& renderer);
    bool isInView(const MeshRenderer& renderer) const;

    const Camera& _camera;
    Matrix4 _worldToView;
    Matrix4 _worldToClip;
    std::vector<Item> _items;
    bool _usesDepth = false;
    bool _animated = false;
};

}  // namespace engine
