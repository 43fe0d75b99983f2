/*
 * Decides how the objects of a class receive their services and then delivers them.
 * `InjectionStrategy::choose` reads a class description and returns a single strategy; constructor
 * injection makes the object itself, while method and property injection work on an object that
 * already exists. All three come down to `resolveAll`, which turns a parameter list into converted
 * arguments and wraps a failure with the parameter that caused it.
 */
#include "infrastructure/container/injection_strategies.h"

#include <algorithm>

#include "core/format.h"
#include "infrastructure/container/instantiator.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

namespace {

// `resolveAll` fills {0} with the parameter's type, {1} with its name and {2} with the declaring
// type, so all three texts must keep to these places.
constexpr auto NO_CONSTRUCTOR_ARGUMENT = "No binding found for parameter '{0} {1}' of constructor of '{2}'";
constexpr auto NO_METHOD_ARGUMENT = "No binding found for parameter '{0} {1}' of method of '{2}'";
constexpr auto NO_PROPERTY_VALUE = "No binding found for property '{0} {1}' of '{2}'";

// The result has one argument per parameter, in the same order, because the callee receives only a
// bare pointer to them.
std::vector<Object> resolveAll(const std::vector<Parameter>& parameters, const Type& declaringType, const char* failure,
                               DependencyResolver& resolver, const DependencyList& dependencies) {
    std::vector<Object> arguments;
    for (const auto& [type, name] : parameters) {
        try {
            Object value;
            // The resolver is the fallback and is asked by type alone: the parameter's name plays
            // no part in that second lookup.
            if (!DependencyResolverHelper::tryResolveDependency(*type, name, value, resolver, dependencies))
                value = resolver.Resolve(*type);
            // The conversion moves the address to the part that the parameter's type expects. An
            // empty value stays empty and is passed on as such; a value of an unrelated type
            // throws and is wrapped below like a failed lookup.
            arguments.push_back(value.as(*type));
        } catch (const TarvoException&) {
            // The caught exception goes along as the cause, so nested failures form a chain from
            // the outer parameter to the first error. Exceptions other than TarvoException pass
            // through unwrapped.
            throw TarvoException(core::formatText(failure, *type, name, declaringType), std::current_exception());
        }
    }
    return arguments;
}

// Arguments are resolved just before each call, not all in advance: if the third method cannot be
// resolved, the first two have already run. The temporary vector lives until `invoke` returns, so
// a method must not keep the pointer.
void callAll(const std::vector<MethodInfo>& methods, void* instance, const char* failure, DependencyResolver& resolver,
             const DependencyList& dependencies) {
    for (const MethodInfo& method : methods)
        method.invoke(instance,
                      resolveAll(method.parameters, *method.declaringType, failure, resolver, dependencies).data());
}

// Null when no constructor is marked. The walk goes on after a match, since a second mark has to
// be found and refused.
const ConstructorInfo* markedConstructor(const ClassDescription& description) {
    const ConstructorInfo* marked = nullptr;
    for (const ConstructorInfo& constructor : description.constructors) {
        if (!constructor.isInjectionConstructor) continue;
        if (marked) throw TarvoException("Only 1 constuctor may be marked with [InjectConstructor]");
        marked = &constructor;
    }
    return marked;
}

/// Without `construct` where it is the instantiator's job.
ConstructorInfo shortestConstructor(const ClassDescription& description) {
    const Class& described = description.described;
    // A constructor without parameters cannot be beaten on length, so the list is not searched.
    // The empty result has no `construct`, which `createInstance` takes as its sign to use the
    // instantiator.
    if (described.construct || described.isComponent) return {};

    const auto& constructors = description.constructors;
    if (constructors.empty())
        throw TarvoException(core::formatText(
            "Type '{0}' doesn't have public constructor nor injection attributes, cannot instanciate", described.type));
    // Of equally short constructors the first listed wins: with 2, 1 and 1 parameters, the second
    // is taken.
    return *std::min_element(constructors.begin(), constructors.end(),
                             [](const auto& a, const auto& b) { return a.parameters.size() < b.parameters.size(); });
}

}  // namespace

std::unique_ptr<InjectionStrategy> InjectionStrategy::choose(const ClassDescription& description) {
    const Class& described = description.described;
    if (described.isAbstract)
        throw TarvoException(core::formatText("Type {0} is {1}, cannot instantiate", described.type,
                                              described.hasState ? "abstract" : "an interface"));

    // This runs even for a class with injection methods or properties, so two marked constructors
    // throw there as well.
    if (const ConstructorInfo* marked = markedConstructor(description))
        return std::make_unique<ConstructorInjectionStrategy>(described, *marked);
    if (!description.methods.empty()) return std::make_unique<MethodInjectionStrategy>(description.methods);
    if (!description.properties.empty()) return std::make_unique<PropertiesInjectionStrategy>(description.properties);
    return std::make_unique<ConstructorInjectionStrategy>(described, shortestConstructor(description));
}

// `created` is held by reference and must outlive the strategy, whereas the constructor's data is
// moved in.
ConstructorInjectionStrategy::ConstructorInjectionStrategy(const Class& created, ConstructorInfo constructorInfo)
    : _created(created), _constructorInfo(std::move(constructorInfo)) {}

Object ConstructorInjectionStrategy::createInstance(DependencyResolver& resolver,
                                                    const DependencyList& dependencies) const {
    // ConstructorInstantiator throws for a component, so a component is never built on this path.
    if (!_constructorInfo.construct || _created.isComponent) return ConstructorInstantiator().CreateInstance(_created);
    const std::vector<Object> arguments =
        resolveAll(_constructorInfo.parameters, _created.type, NO_CONSTRUCTOR_ARGUMENT, resolver, dependencies);
    return _created.own(_constructorInfo.construct(arguments.data()));
}

MethodInjectionStrategy::MethodInjectionStrategy(std::vector<MethodInfo> methodInfos)
    : _methodInfos(std::move(methodInfos)) {
    // The sort is stable so that methods of equal order keep their described sequence: A, B and C
    // with orders 1, 0 and 1 run as B, A, C.
    std::stable_sort(_methodInfos.begin(), _methodInfos.end(),
                     [](const MethodInfo& a, const MethodInfo& b) { return a.callOrder < b.callOrder; });
}

void MethodInjectionStrategy::inject(void* instance, DependencyResolver& resolver,
                                     const DependencyList& dependencies) const {
    callAll(_methodInfos, instance, NO_METHOD_ARGUMENT, resolver, dependencies);
}

void PropertiesInjectionStrategy::inject(void* instance, DependencyResolver& resolver,
                                         const DependencyList& dependencies) const {
    // Properties are set in the order of the description; unlike methods, they are not sorted by
    // `callOrder`.
    callAll(_properties, instance, NO_PROPERTY_VALUE, resolver, dependencies);
}

}  // namespace tarvo
