/*
 * Takes the local bounds from the mesh, or default Bounds without one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    return _mesh ? _mesh->bounds() : Bounds();
}

}  // namespace engine
