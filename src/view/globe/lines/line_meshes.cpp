/*
 * Hands a mesh and its material to the renderer on the same object, which is looked up at each use
 * and not kept. The setups of a line all end in the one that takes a finished mesh, which stores
 * the material before the width is written into it.
 */
#include "view/globe/lines/line_meshes.h"

#include "core/errors.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "view/globe/lines/line_mesh_builders.h"

namespace kav::view::utils {

using engine::MeshRenderer;

MeshRenderer& BuiltMesh::renderer() const {
    auto* found = object().find<MeshRenderer>();
    return found ? *found : object().add<MeshRenderer>();
}

void BuiltMesh::setMesh(std::shared_ptr<engine::Mesh> mesh) {
    renderer().setMesh(std::move(mesh));
    renderer().setMaterial(_material);
}

void BuiltMesh::show(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    // Stored first, because setMesh passes the stored material on to the renderer.
    _material = std::move(material);
    setMesh(std::move(mesh));
}

void BuiltMesh::onDestroyed() {
    // Looks for a renderer without renderer(), which would add one to an object that is going
    // away.
    if (auto* found = object().find<MeshRenderer>()) found->setMesh(nullptr);
}

void LineMesh::setup(const LineMeshBuilder& lineMeshBuilder, std::shared_ptr<engine::Material> material,
                     float lineWidth) {
    setup(lineMeshBuilder.buildMesh(), std::move(material), lineWidth);
}

void LineMesh::setup(LineMeshBuilder&& lineMeshBuilder, std::shared_ptr<engine::Material> material, float lineWidth) {
    setup(std::move(lineMeshBuilder).buildMesh({.readable = false}), std::move(material), lineWidth);
}

void LineMesh::setup(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material, float lineWidth) {
    show(std::move(mesh), std::move(material));
    width = lineWidth;
    setShaderLineWidth(lineWidth);
}

// Needs a material from an earlier setup. `width` keeps the value given there.
void LineMesh::setShaderLineWidth(float lineWidth) {
    core::required(_material, "The line's material").setFloat("_Width", lineWidth);
}

void StripMesh::setup(const StripMeshBuilder& stripMeshBuilder, std::shared_ptr<engine::Material> material) {
    show(stripMeshBuilder.buildMesh(), std::move(material));
}

}  // namespace kav::view::utils
