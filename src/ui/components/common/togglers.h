#pragma once

// Not used by the application; kept for buttons that switch objects or components.

#include <vector>

#include "engine/scene/scene_object.h"

namespace kav::ui::utils {

/// Flips the active flag of some objects, for a button to call.
class SceneObjectToggler final : public engine::Component {
public:
    explicit SceneObjectToggler(std::vector<engine::Handle<engine::SceneObject>> targets)
        : _targets(std::move(targets)) {}

    void toggle() const {
        for (const auto& target : _targets) target->setActive(!target->activeSelf());
    }

private:
    std::vector<engine::Handle<engine::SceneObject>> _targets;
};

/// Flips the enabled flag of a component, for a button to call.
class ComponentEnableToggler final : public engine::Component {
public:
    explicit ComponentEnableToggler(engine::Handle<engine::Component> target) : _target(std::move(target)) {}

    void toggle() const { _target->setEnabled(!_target->enabled()); }

private:
    engine::Handle<engine::Component> _target;
};

}  // namespace kav::ui::utils
