#pragma once

#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"

/// Ways to reach those components of an object that are active and enabled. T may be an interface.
namespace engine {

template <class T>
T* findRunning(const SceneObject& object) {
    for (const auto& component : object.components())
        if (T* match = component->isActiveAndEnabled() ? as<T>(component.get()) : nullptr) return match;
    return nullptr;
}

template <class T, class Visit>
void forEachRunning(const SceneObject& object, Visit visit) {
    // By index: a visit may add components.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (T* match = component.isActiveAndEnabled() ? as<T>(&component) : nullptr) visit(*match);
    }
}

}  // namespace engine
