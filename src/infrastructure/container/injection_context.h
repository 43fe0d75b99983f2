#pragma once

#include <map>
#include <memory>
#include <vector>

#include "infrastructure/container/injection_strategies.h"

namespace tarvo {

class Instantiator;

/// Creates objects and hands them their services.
class InjectionContext {
public:
    virtual ~InjectionContext() = default;

    /// The new object's auto-injected members are not walked.
    virtual Object createInstance(const Class& type, const Instantiator& instantiator,
                                  const DependencyList& dependencies) = 0;
    /// The auto-injected members first, depth first, then the object itself.
    virtual void injectDependencies(const Instance& instance, const DependencyList& dependencies) = 0;
};

/// What one context has worked out about the classes it has met.
class ReflectionCache {
public:
    const InjectionStrategy& getInjectorStrategy(const Class& type);
    /// Fields first, then properties.
    const std::vector<AutoInjectMember>& getAutoInjectMembers(const Class& type);

private:
    std::map<const Class*, std::unique_ptr<InjectionStrategy>> _injectionStrategies;
    std::map<const Class*, std::vector<AutoInjectMember>> _autoInjectMembersByType;
};

class DefaultInjectionContext final : public InjectionContext {
public:
    explicit DefaultInjectionContext(DependencyResolver& dependencyResolver)
        : _dependencyResolver(dependencyResolver) {}

    Object createInstance(const Class& type, const Instantiator& instantiator,
                          const DependencyList& dependencies) override;
    void injectDependencies(const Instance& instance, const DependencyList& dependencies) override;

private:
    void injectMember(const AutoInjectMember& member, void* owner, const DependencyList& dependencies);

    ReflectionCache _reflectionCache;
    DependencyResolver& _dependencyResolver;
};

}  // namespace tarvo
