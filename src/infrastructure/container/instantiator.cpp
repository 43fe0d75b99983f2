/*
 * Makes bare objects either through a parameterless constructor or by adding a component to a
 * scene object, and throws TarvoException for a class that does not support the way chosen.
 */
#include "infrastructure/container/instantiator.h"

#include "engine/scene/scene_object.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

const std::shared_ptr<const Instantiator>& ConstructorInstantiator::INSTANCE() {
    static const std::shared_ptr<const Instantiator> instance = std::make_shared<ConstructorInstantiator>();
    return instance;
}

Object ConstructorInstantiator::CreateInstance(const Class& type) const {
    if (type.isComponent) throw TarvoException("Component " + type.type.ToString() + " needs a ComponentInstantiator");
    if (!type.construct)
        throw TarvoException("Type " + type.type.ToString() + " has no constructor without parameters");
    return type.own(type.construct());
}

ComponentInstantiator::ComponentInstantiator(engine::SceneObject& sceneObject) : _sceneObject(sceneObject) {}

Object ComponentInstantiator::CreateInstance(const Class& type) const {
    if (!type.addTo)
        throw TarvoException("Type " + type.type.ToString() + " is no component that can be added without values");
    engine::Component& component = type.addTo(*_sceneObject);
    // The cast to `void*` yields the start of the most derived object, the address that belongs
    // with `type.type`; `&component` may point to a base part elsewhere. The pointer shares the
    // ownership record that `lend` returns.
    return {std::shared_ptr<void>(engine::lend(component), dynamic_cast<void*>(&component)), type.type};
}

}  // namespace tarvo
