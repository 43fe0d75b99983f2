#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "infrastructure/container/object.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

/// What the container knows of a class, free of the class's type. Classes fill it in through `Description`.
namespace tarvo {

class ClassDescription;

/// A class that the container can create or inject; made by `classOf`.
struct Class {
    const Type& type;
    void (*describe)(ClassDescription&) = nullptr;
    std::shared_ptr<void> (*share)(void*) = nullptr;
    /// Null unless the class can be made from nothing: as a plain object, as a component.
    void* (*construct)() = nullptr;
    engine::Component& (*addTo)(engine::SceneObject&) = nullptr;
    bool isAbstract = false;
    bool hasState = false;  ///< An abstract class without any is an interface.
    bool isComponent = false;

    /// Takes ownership of a new object of this class.
    Object own(void* object) const;

    /// Keeps `known` for good, so that `find` knows it. Main thread only.
    static const Class& remember(const Class& known);
    static const Class* find(const std::type_info& type);
};

/// An existing object, as its run-time class; made by `instanceOf`.
struct Instance {
    void* address = nullptr;
    const std::type_info* type = nullptr;
    bool isComponent = false;
};

/// A parameter or an injected property.
struct Parameter {
    const Type* type;
    const char* name;
};

/// `arguments` holds one object for each parameter, of exactly its type.
struct ConstructorInfo {
    std::vector<Parameter> parameters;
    void* (*construct)(const Object* arguments);
    bool isInjectionConstructor;
};

/// An injection method, or the setter of an injected property.
struct MethodInfo {
    using Invoker = std::function<void(void* instance, const Object* arguments)>;

    const Type* declaringType;
    std::vector<Parameter> parameters;
    Invoker invoke;
    int callOrder = 0;

    /// Injection methods run by ascending order; 0 unless told.
    void order(int value) { callOrder = value; }
};

enum class Presence { Required, CanBeNull };
inline constexpr Presence CanBeNull = Presence::CanBeNull;

/// A field or property that holds a child to inject before its owner.
struct AutoInjectMember {
    using Getter = std::function<Instance(void* instance)>;

    const Type* declaringType;
    const char* name;
    Getter getValue;
    bool isProperty;
    bool canBeNull;

    /// "namespace.Class.member"
    std::string path() const;
    /// "Class.member"
    std::string ToString() const;
};

class ClassDescription {
public:
    /// Asks the class to describe itself.
    explicit ClassDescription(const Class& described);
    ~ClassDescription();

    void addConstructor(std::initializer_list<Parameter> parameters, void* (*construct)(const Object*), bool marked);
    MethodInfo& addMethod(std::initializer_list<Parameter> parameters, MethodInfo::Invoker invoke);
    void addProperty(Parameter property, MethodInfo::Invoker set);
    void addAutoInject(const char* name, AutoInjectMember::Getter getValue, bool isProperty, Presence presence);
    /// Adds everything but the constructors of a base class.
    void include(const Class& base, void* (*toBase)(void*));
    /// Throws TarvoException unless that base's description has been included.
    void requireIncluded(const Type& base) const;

    const Class& described;
    std::vector<ConstructorInfo> constructors;
    std::vector<MethodInfo> methods;
    std::vector<MethodInfo> properties;
    std::vector<AutoInjectMember> autoInjectMembers;

private:
    std::vector<const Type*> _includedBases;
};

}  // namespace tarvo
