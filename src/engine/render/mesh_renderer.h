#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

struct MeshRendererValues {
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    int _sortingOrder = 0;
    bool _culled = true;  ///< Left out while its bounds are out of view. Not for a shader that moves vertices far.
};

/// Draws a mesh with a material, while it has both.
class MeshRenderer final : public Renderer {
public:
    using Values = MeshRendererValues;
    explicit MeshRenderer(Values values = {})
        : Renderer(std::move(values._material), values._sortingOrder),
          _mesh(std::move(values._mesh)),
          _culled(values._culled) {}

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void setMesh(std::shared_ptr<Mesh> mesh) { change(_mesh, std::move(mesh)); }
    bool culled() const { return _culled; }

    Bounds localBounds() const override;

private:
    std::shared_ptr<Mesh> _mesh;
    bool _culled;
};

}  // namespace engine
