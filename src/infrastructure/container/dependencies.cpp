#include "infrastructure/container/dependencies.h"

namespace tarvo {

Dependency DependencyStub::ResolveByName(std::string instanceName) const {
    return {_target, [name = std::move(instanceName)](const Type& type, DependencyResolver& dependencyResolver) {
                return dependencyResolver.Resolve(type, name);
            }};
}

Dependency DependencyStub::byValue(Object value) const {
    return {_target, [value = std::move(value)](const Type&, DependencyResolver&) { return value; }};
}

DependencyStub Dependencies::ForName(std::string name) {
    return DependencyStub([name = std::move(name)](const Type&, const std::string& member) { return member == name; });
}

DependencyStub Dependencies::ForType(const Type& type) {
    return DependencyStub([&type](const Type& declared, const std::string&) { return declared == type; });
}

bool DependencyResolverHelper::tryResolveDependency(const Type& type, const std::string& name, Object& value,
                                                    DependencyResolver& dependencyResolver,
                                                    const DependencyList& dependencies) {
    for (const Dependency& dependency : dependencies) {
        if (!dependency.target(type, name)) continue;
        value = dependency.resolver(type, dependencyResolver);
        return true;
    }
    return false;
}

}  // namespace tarvo
