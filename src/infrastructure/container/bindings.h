#pragma once

#include <concepts>

#include "infrastructure/container/binding_factory.h"
#include "infrastructure/container/instantiator.h"
#include "infrastructure/container/tarvo_context.h"

/// Where the description of a binding starts:
///
///     context.Register(Bindings::ForType<AssetAccessor>("RemoteAssetAccessor")
///                          .ImplementedBy<RemoteAssetAccessor>()
///                          .DependsOn(Dependencies::ForType<HttpClient>().ResolveByName("KAVHttpClient")));
namespace tarvo {

template <class T1, class T2>
class [[nodiscard]] GenericMultipleBindingStub {
public:
    explicit GenericMultipleBindingStub(BindingName name) : _name(std::move(name)) {}

    template <std::derived_from<T1> U>
    MultipleBindingFactory ImplementedBy() const requires std::derived_from<U, T2> {
        return MultipleBindingFactory(_name, {&typeOf<T1>(), &typeOf<T2>()}).template ImplementedBy<U>();
    }

private:
    BindingName _name;
};

template <class T>
class [[nodiscard]] GenericBindingStub {
public:
    explicit GenericBindingStub(BindingName name) : _name(std::move(name)) {}

    template <std::derived_from<T> U>
    SingleBindingFactory ImplementedBy() const {
        return builder().template ImplementedBy<U>();
    }
    /// For a class chosen at run time: `ImplementedBy(classOf<U>())`.
    SingleBindingFactory ImplementedBy(const Class& type) const { return builder().ImplementedBy(type); }

    /// The context shares the object.
    SingleBindingFactory ImplementedByInstance(Object object) const {
        return builder().ImplementedByInstance(std::move(object));
    }
    /// A context, which would own itself through such a binding, is only borrowed.
    SingleBindingFactory ImplementedByInstance(const std::shared_ptr<TarvoContext>& context) const {
        return context ? ImplementedByInstance(*context) : ImplementedByInstance(Object());
    }
    /// The context borrows the object, which must be a component or outlive those who are given it.
    template <std::derived_from<T> U>
    SingleBindingFactory ImplementedByInstance(U& object) const {
        if constexpr (std::is_polymorphic_v<U>)
            if (const auto* component = dynamic_cast<const engine::Component*>(&object))
                engine::lendForGood(const_cast<engine::Component&>(*component));
        return ImplementedByInstance(Object(std::shared_ptr<U>(std::shared_ptr<void>(), &object)));
    }

    template <class T2>
    GenericMultipleBindingStub<T, T2> AndForType() const {
        return GenericMultipleBindingStub<T, T2>(_name);
    }

private:
    SingleBindingFactory builder() const { return {_name, typeOf<T>()}; }

    BindingName _name;
};

class Bindings {
public:
    template <class T>
    static GenericBindingStub<T> ForType(BindingName name = {}) {
        return GenericBindingStub<T>(std::move(name));
    }

    /// The class bound as itself.
    template <class T>
    static SingleBindingFactory ForConcreteType(BindingName name = {}) {
        return ForType<T>(std::move(name)).template ImplementedBy<T>();
    }
};

}  // namespace tarvo
