#pragma once

// Not used by the application; kept for switching parts of a scene on by platform.

#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace Murvane::Engine::Core::utils {

struct ScriptEnableConditionValues {
    enum class ConditionType { EDITOR = 0, MOBILE = 1, PLATFORM = 2, DEBUG = 3 };

    bool _enabled = true;
    std::vector<engine::Handle<engine::Component>> _scripts;
    std::vector<engine::Handle<engine::SceneObject>> _objects;
    ConditionType _conditionType = ConditionType::EDITOR;
    engine::PlatformId _platform = engine::PlatformId::LinuxPlayer;  ///< For the PLATFORM condition.
    bool _invert = false;
    bool _destroy = false;  ///< Instead of switching off.
};

/// When it is created, switches scripts and objects off unless a condition on the platform or the build holds.
class ScriptEnableCondition final : public engine::Component, private ScriptEnableConditionValues {
public:
    using Values = ScriptEnableConditionValues;
    using Values::ConditionType;

    explicit ScriptEnableCondition(Values values) : Values(std::move(values)) {}

    void disableIfNecessary();
    bool isEnabled() const;

private:
    void onCreated() override { disableIfNecessary(); }
    bool conditionHolds() const;
};

std::string toString(ScriptEnableCondition::ConditionType type);

}  // namespace Murvane::Engine::Core::utils
