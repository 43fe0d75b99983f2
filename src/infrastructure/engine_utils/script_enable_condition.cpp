/*
 * Tests one condition on the platform or build and, if the result is negative, disables or
 * destroys the listed scripts and objects. The creation callback starts this, and nothing here
 * switches them on again.
 */
#include "infrastructure/engine_utils/script_enable_condition.h"

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/platform/console.h"

namespace Murvane::Engine::Core::utils {

std::string toString(ScriptEnableCondition::ConditionType type) {
    using enum ScriptEnableCondition::ConditionType;
    switch (type) {
        case EDITOR: return "EDITOR";
        case MOBILE: return "MOBILE";
        case PLATFORM: return "PLATFORM";
        case DEBUG: return "DEBUG";
    }
    // Reached only by a number outside the enumeration, so 7 gives "7" and the error in
    // conditionHolds can still name it.
    return std::to_string(static_cast<int>(type));
}

void ScriptEnableCondition::disableIfNecessary() {
    // With _enabled off the condition is not even evaluated, and the targets stay as they are.
    if (!_enabled || isEnabled()) return;

    for (const auto& script : _scripts) _destroy ? engine::destroy(*script) : script->setEnabled(false);
    for (const auto& target : _objects) _destroy ? engine::destroy(*target) : target->setActive(false);
}

bool ScriptEnableCondition::isEnabled() const {
    engine::console::log("script condition : " + toString(_conditionType));
    // The inequality flips the result when _invert is set: a condition that holds then gives
    // false, and the targets are switched off.
    return conditionHolds() != _invert;
}

bool ScriptEnableCondition::conditionHolds() const {
    const engine::Platform& platform = engine::platform();
    switch (_conditionType) {
        case ConditionType::EDITOR: return platform.isEditor();
        case ConditionType::MOBILE: return platform.isMobile();
        case ConditionType::PLATFORM:
            engine::console::log("platform : " + toString(_platform));
            return platform.id == _platform;
        case ConditionType::DEBUG: return platform.developmentBuild;
    }
    throw core::Error("Unsupported condition type " + toString(_conditionType));
}

}  // namespace Murvane::Engine::Core::utils
