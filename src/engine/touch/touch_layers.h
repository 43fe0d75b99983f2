#pragma once

#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// Finds what lies under a touch. It takes part once it is given to `TouchManager::addLayer`.
class TouchLayer : public Component {
public:
    /// Null when the touch passes on to the next layer.
    virtual SceneObject* targetAt(Vector2 screenPosition) const = 0;
    /// The line in the world of everything that is seen at that position.
    virtual Ray rayAt(Vector2 screenPosition) const = 0;
};

/// The nearest collider on the layers of the camera that is on the same object.
class CameraTouchLayer final : public TouchLayer {
public:
    SceneObject* targetAt(Vector2 screenPosition) const override;
    Ray rayAt(Vector2 screenPosition) const override;
};

}  // namespace engine
