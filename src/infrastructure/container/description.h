#pragma once

#include <utility>

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "infrastructure/container/class_description.h"

namespace tarvo {

template <class T>
class Description;

template <class T>
const Class& classOf();

/// The object that a reference, pointer, handle or optional stands for.
template <class T>
Instance instanceOf(T& value) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (requires { *value; }) {
        return value ? instanceOf(*value) : Instance();
    } else {
        auto* object = const_cast<Plain*>(&value);
        if constexpr (!std::is_abstract_v<Plain>) classOf<Plain>();
        if constexpr (std::is_polymorphic_v<Plain>)
            return {dynamic_cast<void*>(object), &typeid(value), dynamic_cast<engine::Component*>(object) != nullptr};
        else
            return {object, &typeid(Plain)};
    }
}

namespace detail {

/// The type that is resolved for a parameter.
template <class T>
struct Wanted : std::type_identity<T> {};
template <class T>
struct Wanted<std::shared_ptr<T>> : std::type_identity<T> {};
template <class T>
struct Wanted<core::Handle<T>> : std::type_identity<T> {};
template <class Parameter>
using WantedBy = typename Wanted<std::remove_cvref_t<Parameter>>::type;

/// A resolved object, in whichever form the parameter takes.
template <class T>
struct Argument {
    const Object& object;

    operator std::shared_ptr<T>() const { return object.get<T>(); }
    operator core::Handle<T>() const requires std::derived_from<T, core::Tracked> { return address(); }
    operator T&() const { return core::required(address(), "An injected value"); }
    T* address() const { return static_cast<T*>(object.address()); }
};

template <class>
using NameOf = const char*;

/// The class whose `describe` a T has, or void.
template <class Described>
Described* describer(void (*)(Description<Described>&));
template <class T>
struct Describer : std::type_identity<void> {};
template <class T>
requires requires {
    describer(&T::describe);
}
struct Describer<T> : std::remove_pointer<decltype(describer(&T::describe))> {};

template <class Base, class T>
Base* partOf(void* object) {
    static_assert(std::is_base_of_v<Base, T>, "This belongs neither to the described class nor to one of its bases");
    // Only this form of cast reaches a private base, which is where a component keeps its values.
    return (Base*)static_cast<T*>(object);
}

}  // namespace detail

/// How a class tells the container about itself, in a public static member function:
///
///     void Toolbar::describe(tarvo::Description<Toolbar>& type) {
///         type.base<Panel>();
///         type.autoInject(&Toolbar::_list, "_list");
///         type.injectionMethod(&Toolbar::setup, "panelsService", "analyticsService");
///     }
///
/// A class without a `describe` has its base's, or nothing to say. A parameter is a `std::shared_ptr` to a service, a
/// Handle, a reference or a plain value; its type must be complete here, and each one is named.
template <class T>
class Description {
public:
    explicit Description(ClassDescription& target) : _target(target) {}

    /// `type.constructor<HttpClient, std::string>("httpClient", "basePath")`.
    /// The one with the fewest parameters is used. One without any is known without being told.
    template <class... Parameters>
    void constructor(detail::NameOf<Parameters>... names) {
        _target.addConstructor({parameter<Parameters>(names)...}, constructorOf<Parameters...>(), false);
    }

    /// The constructor to use whatever else the class has.
    template <class... Parameters>
    void injectionConstructor(detail::NameOf<Parameters>... names) {
        _target.addConstructor({parameter<Parameters>(names)...}, constructorOf<Parameters...>(), true);
    }

    /// `.order(2)` on the result puts the method after others. Of overloads, pick one with a `static_cast`.
    template <class Owner, class... Parameters>
    MethodInfo& injectionMethod(void (Owner::*method)(Parameters...), detail::NameOf<Parameters>... names) {
        return _target.addMethod({parameter<Parameters>(names)...},
                                 invoker(method, std::index_sequence_for<Parameters...>()));
    }

    template <class Owner, class Value>
    void injectionProperty(void (Owner::*setter)(Value), const char* name) {
        _target.addProperty(parameter<Value>(name), invoker(setter, std::index_sequence<0>()));
    }

    /// A child that `InjectDependencies` injects before this object: a field that is the child or points to it, or a
    /// getter. `tarvo::CanBeNull` lets it be absent.
    template <class Owner, class Member>
    void autoInject(Member Owner::*member, const char* name, Presence presence = Presence::Required) {
        const auto getValue = [member](void* instance) {
            auto&& value = std::invoke(member, detail::partOf<Owner, T>(instance));
            return instanceOf(value);
        };
        _target.addAutoInject(name, getValue, std::is_function_v<Member>, presence);
    }

    /// Takes over the methods, properties and children of a base class. Leaving out a described base is an error.
    template <class Base>
    void base() {
        _target.include(classOf<Base>(), [](void* instance) -> void* { return detail::partOf<Base, T>(instance); });
    }

private:
    template <class P>
    using Argument = detail::Argument<detail::WantedBy<P>>;

    template <class P>
    static Parameter parameter(const char* name) {
        return {&typeOf<detail::WantedBy<P>>(), name};
    }

    template <class... Parameters>
    static auto constructorOf() {
        return +[]([[maybe_unused]] const Object* arguments) -> void* {
            // Braces make sure that the arguments are taken in order.
            return new T{Argument<Parameters>{*arguments++}...};
        };
    }

    template <class Owner, class... Parameters, size_t... Index>
    static MethodInfo::Invoker invoker(void (Owner::*method)(Parameters...), std::index_sequence<Index...>) {
        return [method](void* instance, [[maybe_unused]] const Object* arguments) {
            (detail::partOf<Owner, T>(instance)->*method)(Argument<Parameters>{arguments[Index]}...);
        };
    }

    ClassDescription& _target;
};

namespace detail {

template <class... Bases>
void requireIncluded(const ClassDescription& target) {
    [[maybe_unused]] const auto require = [&]<class Described>(Described*) {
        if constexpr (!std::is_void_v<Described>) target.requireIncluded(typeOf<Described>());
    };
    (require(static_cast<typename Describer<Bases>::type*>(nullptr)), ...);
}

template <class T>
void describeClass([[maybe_unused]] ClassDescription& target) {
    using Described = typename Describer<T>::type;
    if constexpr (std::is_same_v<Described, T>) {
        Description<T> description(target);
        T::describe(description);
    } else if constexpr (!std::is_void_v<Described>) {
        Description<T>(target).template base<Described>();
    }
#if defined(__GNUC__) && !defined(__clang__)
    // Only GCC can list a class's bases, so only its builds catch a forgotten one.
    requireIncluded<__direct_bases(T)...>(target);
#endif
}

template <class T>
Class makeClass() {
    Class made{.type = typeOf<T>(),
               .describe = &describeClass<T>,
               .isAbstract = std::is_abstract_v<T>,
               .hasState = sizeof(T) > sizeof(void*),
               .isComponent = std::is_base_of_v<engine::Component, T>};
    // Owned as a T, or `shared_from_this` would not work.
    if constexpr (!std::is_abstract_v<T> && !std::is_base_of_v<engine::Component, T>)
        made.share = [](void* object) -> std::shared_ptr<void> { return std::shared_ptr<T>(static_cast<T*>(object)); };
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<engine::Component, T>)
        made.addTo = [](engine::SceneObject& host) -> engine::Component& { return host.add<T>(); };
    else if constexpr (std::is_default_constructible_v<T>)
        made.construct = []() -> void* { return new T(); };
    return made;
}

}  // namespace detail

/// The class as a value. From the first call on, the container recognises its objects behind any base.
template <class T>
const Class& classOf() {
    static const Class& known = Class::remember(detail::makeClass<T>());
    return known;
}

/// Called by the engine for every described component that it adds.
template <class Described, class T>
void introduceClass(void (*)(Description<Described>&), const T*) {
    classOf<T>();
}

}  // namespace tarvo
