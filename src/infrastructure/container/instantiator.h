#pragma once

#include <memory>

#include "core/handle.h"
#include "infrastructure/container/class_description.h"

namespace tarvo {

/// Makes the bare object of a class, before anything is injected into it.
class Instantiator {
public:
    virtual ~Instantiator() = default;

    virtual Object CreateInstance(const Class& type) const = 0;
    virtual bool AllowConstructorInjection() const = 0;
};

/// Through the constructor without parameters.
class ConstructorInstantiator final : public Instantiator {
public:
    static const std::shared_ptr<const Instantiator>& INSTANCE();

    Object CreateInstance(const Class& type) const override;
    bool AllowConstructorInjection() const override { return true; }
};

/// As a component of a host object, which owns it: the container only borrows it.
class ComponentInstantiator final : public Instantiator {
public:
    explicit ComponentInstantiator(engine::SceneObject& sceneObject);

    Object CreateInstance(const Class& type) const override;
    bool AllowConstructorInjection() const override { return false; }

private:
    core::Handle<engine::SceneObject> _sceneObject;
};

}  // namespace tarvo
