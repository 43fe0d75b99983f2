#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace kav::view::utils {

class LineMeshBuilder;
class StripMeshBuilder;

/// Shows a builder's mesh through the mesh renderer of its object, and adds one where there is none.
class BuiltMesh : public engine::Component {
public:
    engine::MeshRenderer& renderer() const;

    void setMesh(std::shared_ptr<engine::Mesh> mesh);
    void clear() { setMesh(nullptr); }

protected:
    void show(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material);

    std::shared_ptr<engine::Material> _material;

private:
    void onDestroyed() override;
};

/// Lines of one width on the screen.
class LineMesh final : public BuiltMesh {
public:
    float width = 0;  ///< In pixels.

    /// The width is a value of the material, so all who share that share the width.
    void setup(const LineMeshBuilder& lineMeshBuilder, std::shared_ptr<engine::Material> material, float lineWidth);
    /// A builder given up becomes a mesh that only the graphics side keeps, once it has drawn it.
    void setup(LineMeshBuilder&& lineMeshBuilder, std::shared_ptr<engine::Material> material, float lineWidth);
    void setup(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material, float lineWidth);
    void setShaderLineWidth(float lineWidth);
};

/// Ribbons of one width in the world.
class StripMesh final : public BuiltMesh {
public:
    void setup(const StripMeshBuilder& stripMeshBuilder, std::shared_ptr<engine::Material> material);
};

}  // namespace kav::view::utils
