/*
 * Describes the application to the engine and hands it the function that fills the scene root with
 * a camera.
 */
#include "scene/scene.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace kav::scene {

void buildScene(engine::SceneObject& root) {
    root.addChild("globe camera").add<engine::Camera>({._background = engine::Color::hex(0x040914)});
}

engine::Application application() {
    return {.name = "kav-satellites", .title = "KAV Satellites", .scene = buildScene};
}

}  // namespace kav::scene
