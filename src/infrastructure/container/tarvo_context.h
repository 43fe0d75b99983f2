#pragma once

#include <memory>
#include <string>

#include "infrastructure/container/dependencies.h"
#include "infrastructure/container/description.h"

namespace tarvo {

class InjectionContext;
class InternalBindingFactory;
class TarvoBindings;

/// The dependency-injection container. It creates each service on its first resolution and keeps it, and hands
/// services to objects that others have made. Main thread only; its own failures are TarvoExceptions.
class TarvoContext final : public DependencyResolver {
public:
    explicit TarvoContext(std::string name);
    /// A child asks its parent, which must outlive its use, for the types that it does not bind itself.
    explicit TarvoContext(TarvoContext& parent, std::string name = {});
    TarvoContext& operator=(const TarvoContext&) = delete;
    ~TarvoContext() override;

    const std::string& name() const { return _name; }

    /// Adds the bindings of a builder started with `Bindings`.
    void Register(const InternalBindingFactory& bindingFactory);

    /// The default binding of exactly that type.
    Object Resolve(const Type& type) override;
    Object Resolve(const Type& type, const std::string& name) override;

    template <class T>
    std::shared_ptr<T> Resolve() {
        return Resolve(typeOf<T>()).template get<T>();
    }
    template <class T>
    std::shared_ptr<T> Resolve(const std::string& name) {
        return Resolve(typeOf<T>(), name).template get<T>();
    }

    /// Injects the auto-injected members of an object's run-time class, and then the object itself.
    /// `instance` is a reference, a pointer or a Handle.
    template <class T>
    void InjectDependencies(T&& instance, const DependencyList& dependencies = {}) {
        inject(instanceOf(instance), dependencies);
    }

private:
    TarvoContext(TarvoContext* parent, std::string name);

    void inject(const Instance& instance, const DependencyList& dependencies);

    std::unique_ptr<TarvoBindings> _bindings;
    std::unique_ptr<InjectionContext> _injectionContext;
    TarvoContext* _parentContext;
    std::string _name;
};

}  // namespace tarvo
