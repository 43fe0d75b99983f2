/*
 * Casts a ray from the camera on the layer's own object and takes the nearest collider it meets; a
 * miss gives null, so the next layer is asked.
 */
#include "engine/touch/touch_layers.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/touch/colliders.h"

namespace engine {

SceneObject* CameraTouchLayer::targetAt(Vector2 screenPosition) const {
    const Collider* hit = Collider::nearest(rayAt(screenPosition), object().get<Camera>().layers());
    return hit ? &hit->object() : nullptr;
}

Ray CameraTouchLayer::rayAt(Vector2 screenPosition) const {
    return object().get<Camera>().screenPointToRay(screenPosition);
}

}  // namespace engine
