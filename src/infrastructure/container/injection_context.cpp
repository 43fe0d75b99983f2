#include "infrastructure/container/injection_context.h"

#include <algorithm>

#include "core/type_name.h"
#include "infrastructure/container/instantiator.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

const InjectionStrategy& ReflectionCache::getInjectorStrategy(const Class& type) {
    auto& strategy = _injectionStrategies[&type];
    if (!strategy) strategy = InjectionStrategy::choose(ClassDescription(type));
    return *strategy;
}

const std::vector<AutoInjectMember>& ReflectionCache::getAutoInjectMembers(const Class& type) {
    if (const auto known = _autoInjectMembersByType.find(&type); known != _autoInjectMembersByType.end())
        return known->second;

    std::vector<AutoInjectMember> members = ClassDescription(type).autoInjectMembers;
    std::stable_partition(members.begin(), members.end(), [](const auto& member) { return !member.isProperty; });
    return _autoInjectMembersByType[&type] = std::move(members);
}

Object DefaultInjectionContext::createInstance(const Class& type, const Instantiator& instantiator,
                                               const DependencyList& dependencies) {
    const InjectionStrategy& strategy = _reflectionCache.getInjectorStrategy(type);
    if (strategy.type() == InjectorStrategyType::CONSTRUCTOR && instantiator.AllowConstructorInjection())
        return static_cast<const ConstructorInjectionStrategy&>(strategy).createInstance(_dependencyResolver,
                                                                                         dependencies);

    Object instance = instantiator.CreateInstance(type);
    strategy.inject(instance.address(), _dependencyResolver, dependencies);
    return instance;
}

void DefaultInjectionContext::injectDependencies(const Instance& instance, const DependencyList& dependencies) {
    if (!instance.address) throw TarvoException("Cannot inject dependencies on null value");

    const Class* type = Class::find(*instance.type);
    // The engine introduces every component class that has a description, so an unknown one has nothing to say.
    if (!type && instance.isComponent) return;
    if (!type)
        throw TarvoException("Type " + core::typeName(*instance.type) +
                             " is only known by a base : call tarvo::classOf for it before it is injected");

    for (const AutoInjectMember& member : _reflectionCache.getAutoInjectMembers(*type))
        injectMember(member, instance.address, dependencies);
    _reflectionCache.getInjectorStrategy(*type).inject(instance.address, _dependencyResolver, dependencies);
}

void DefaultInjectionContext::injectMember(const AutoInjectMember& member, void* owner,
                                           const DependencyList& dependencies) {
    try {
        const Instance child = member.getValue(owner);
        if (child.address)
            injectDependencies(child, dependencies);
        else if (!member.canBeNull)
            throw TarvoException("Cannot inject dependencies on null autoInject member : " + member.path());
    } catch (...) {
        throw TarvoException("Unable to inject dependencies on " + member.ToString(), std::current_exception());
    }
}

}  // namespace tarvo
