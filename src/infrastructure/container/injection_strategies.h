#pragma once

#include <memory>
#include <vector>

#include "infrastructure/container/class_description.h"
#include "infrastructure/container/dependencies.h"

namespace tarvo {

enum class InjectorStrategyType { CONSTRUCTOR = 0, METHOD = 1, PROPERTIES = 2 };

/// The one way in which the objects of a class receive their services.
class InjectionStrategy {
public:
    virtual ~InjectionStrategy() = default;

    /// The marked constructor, else the injection methods, else the injection properties, else the constructor with
    /// the fewest parameters. Throws TarvoException for a class that allows none.
    static std::unique_ptr<InjectionStrategy> choose(const ClassDescription& description);

    virtual InjectorStrategyType type() const = 0;
    virtual void inject(void* instance, DependencyResolver& resolver, const DependencyList& dependencies) const = 0;
};

class ConstructorInjectionStrategy final : public InjectionStrategy {
public:
    ConstructorInjectionStrategy(const Class& created, ConstructorInfo constructorInfo);

    InjectorStrategyType type() const override { return InjectorStrategyType::CONSTRUCTOR; }
    /// An object that exists has had its constructor: nothing is left to do.
    void inject(void*, DependencyResolver&, const DependencyList&) const override {}
    Object createInstance(DependencyResolver& resolver, const DependencyList& dependencies) const;

private:
    const Class& _created;
    ConstructorInfo _constructorInfo;
};

class MethodInjectionStrategy final : public InjectionStrategy {
public:
    explicit MethodInjectionStrategy(std::vector<MethodInfo> methodInfos);

    InjectorStrategyType type() const override { return InjectorStrategyType::METHOD; }
    void inject(void* instance, DependencyResolver& resolver, const DependencyList& dependencies) const override;

private:
    std::vector<MethodInfo> _methodInfos;
};

class PropertiesInjectionStrategy final : public InjectionStrategy {
public:
    explicit PropertiesInjectionStrategy(std::vector<MethodInfo> properties) : _properties(std::move(properties)) {}

    InjectorStrategyType type() const override { return InjectorStrategyType::PROPERTIES; }
    void inject(void* instance, DependencyResolver& resolver, const DependencyList& dependencies) const override;

private:
    std::vector<MethodInfo> _properties;
};

}  // namespace tarvo
