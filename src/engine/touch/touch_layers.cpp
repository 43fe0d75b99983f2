#include "engine/touch/touch_layers.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/touch/colliders.h"
#include "engine/ui/canvas.h"

namespace engine {

SceneObject* UiTouchLayer::targetAt(Vector2 screenPosition) const {
    return uiObjectAt(screenPosition);
}

Ray UiTouchLayer::rayAt(Vector2 screenPosition) const {
    return {.origin = Vector3(screenPosition - Vector2(screen().width, screen().height) / 2.f, 0)};
}

SceneObject* CameraTouchLayer::targetAt(Vector2 screenPosition) const {
    const Collider* hit = Collider::nearest(rayAt(screenPosition), object().get<Camera>().layers());
    return hit ? &hit->object() : nullptr;
}

Ray CameraTouchLayer::rayAt(Vector2 screenPosition) const {
    return object().get<Camera>().screenPointToRay(screenPosition);
}

}  // namespace engine
