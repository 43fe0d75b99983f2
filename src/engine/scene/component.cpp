/*
 * Links a component to its object and passes changes of its life to the scheduler. The object
 * pointer may be null, so some methods test it while the accessors demand it.
 */
#include "engine/scene/component.h"

#include "core/errors.h"
#include "core/type_name.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace engine {

SceneObject& Component::object() const {
    return core::required(_lifeCycle.object, "The component's object");
}

Transform& Component::transform() const {
    return object().transform();
}

RectTransform& Component::rect() const {
    return object().rect();
}

void Component::setEnabled(bool enabled) {
    if (enabled == _lifeCycle.enabled) return;
    _lifeCycle.enabled = enabled;
    // The flag is stored first, so that it is already new when the scheduler refreshes; without an
    // object only the flag changes.
    if (_lifeCycle.object) Engine::current().scheduler().refresh(*this);
}

void Component::startRoutine(Routine routine) {
    Engine::current().scheduler().startRoutine(*this, std::move(routine));
}

std::string Component::ToString() const {
    // `typeid` on the dereferenced pointer names the concrete class, not `Component`.
    return (_lifeCycle.object ? object().name() : "destroyed") + " (" + core::typeName(typeid(*this)) + ")";
}

void Component::markChanged() const {
    // Without an object this does nothing, so setters still work then.
    if (_lifeCycle.object) object().markChanged();
}

void destroy(Component& component) {
    Engine::current().scheduler().destroyLater(component);
}

void lendForGood(Component& component) {
    component._lifeCycle.lent = true;
}

}  // namespace engine
