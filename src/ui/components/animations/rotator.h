#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace kav::ui::animations {

/// Spins its object about its own z axis.
class Rotator final : public engine::Component {
public:
    /// In degrees a second; anticlockwise on the screen.
    explicit Rotator(float rotateSpeed = 30) : _rotateSpeed(rotateSpeed) {}

private:
    void onFrame() override {
        const engine::Quaternion step = engine::angleAxis(_rotateSpeed * engine::deltaTime(), engine::FORWARD);
        transform().setLocalRotation(glm::normalize(transform().localRotation() * step));
    }

    float _rotateSpeed;
};

}  // namespace kav::ui::animations
