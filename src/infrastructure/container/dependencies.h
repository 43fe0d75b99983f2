#pragma once

#include <functional>
#include <string>
#include <vector>

#include "infrastructure/container/dependency_resolver.h"

/// Explicit dependencies: how one parameter or property gets its value, in place of the resolution by type.
///
///     Dependencies::ForName("basePath").ResolveByValue(folder + "/")
///     Dependencies::ForType<HttpClient>().ResolveByName("KAVHttpClient")
namespace tarvo {

/// Tells whether a member, given by its declared type and its name, is the one meant.
using DependencyTarget = std::function<bool(const Type& type, const std::string& name)>;
/// Gives the value for a member of that declared type.
using ExplicitDependencyResolver = std::function<Object(const Type& type, DependencyResolver& dependencyResolver)>;

struct Dependency {
    DependencyTarget target;
    ExplicitDependencyResolver resolver;
};

using DependencyList = std::vector<Dependency>;

class [[nodiscard]] DependencyStub {
public:
    explicit DependencyStub(DependencyTarget target) : _target(std::move(target)) {}

    /// The binding of that name of the member's declared type.
    Dependency ResolveByName(std::string instanceName) const;

    /// A `shared_ptr` to a service, or a plain value of the member's type.
    template <class Value>
    Dependency ResolveByValue(Value value) const {
        return byValue(box(std::move(value)));
    }

    /// `factory()` gives such a value, at every resolution.
    template <class Factory>
    Dependency ResolveByFactory(Factory factory) const {
        return {_target, [factory](const Type&, DependencyResolver&) { return box(factory()); }};
    }

private:
    Dependency byValue(Object value) const;

    template <class Value>
    static Object box(Value value) {
        if constexpr (std::is_convertible_v<Value, Object>)
            return value;
        else if constexpr (std::is_null_pointer_v<Value>)
            return {};
        else if constexpr (std::is_convertible_v<Value, std::string>)
            return std::make_shared<std::string>(std::move(value));
        else
            return std::make_shared<Value>(std::move(value));
    }

    DependencyTarget _target;
};

class Dependencies {
public:
    /// The parameter or property of that name.
    static DependencyStub ForName(std::string name);

    /// The parameter or property declared with exactly that type.
    static DependencyStub ForType(const Type& type);
    template <class T>
    static DependencyStub ForType() {
        return ForType(typeOf<T>());
    }
};

class DependencyResolverHelper {
public:
    /// Has the first dependency that accepts the member supply `value`. False when none does.
    static bool tryResolveDependency(const Type& type, const std::string& name, Object& value,
                                     DependencyResolver& dependencyResolver, const DependencyList& dependencies);
};

}  // namespace tarvo
