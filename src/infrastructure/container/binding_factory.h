#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/container/dependencies.h"
#include "infrastructure/container/description.h"

namespace tarvo {

class Binding;
class BoundInstanceFactory;
class BoundValueProvider;
class Instantiator;

using BindingName = std::optional<std::string>;

/// What `TarvoContext::Register` needs of a builder.
class InternalBindingFactory {
public:
    virtual ~InternalBindingFactory() = default;

    /// Throws TarvoException when no implementation has been given.
    virtual void verifyIntegrity() const = 0;
    virtual std::vector<Binding> buildBindings() const = 0;
};

/// The fluent builder that `Bindings` starts. The references that it returns last as long as it does: to the end of
/// the statement, as a rule. An operation that fails throws TarvoException and changes nothing.
class BindingFactory : public InternalBindingFactory {
public:
    BindingFactory& InstanciatedBy(std::shared_ptr<const Instantiator> instantiator);
    BindingFactory& DependsOn(Dependency dependency);
    BindingFactory& MakeDefault();

    /// Has the same single object serve one more type.
    virtual BindingFactory& AndForType(const Type& type) = 0;
    template <class T2>
    BindingFactory& AndForType() {
        return AndForType(typeOf<T2>());
    }

protected:
    explicit BindingFactory(const BindingName& name);

    void requireCompatible(const Type& type) const;
    Binding bindingFor(const Type& type, std::shared_ptr<BoundInstanceFactory> sharedFactory) const;

    std::shared_ptr<BoundValueProvider> _valueProvider;
    std::shared_ptr<DependencyList> _dependencies;
    std::string _name;
    bool _isDefault = false;
};

/// Builds one binding for each of several types, all served by one object.
class MultipleBindingFactory final : public BindingFactory {
public:
    MultipleBindingFactory(const BindingName& name, std::vector<const Type*> types);

    template <class T>
    MultipleBindingFactory& ImplementedBy() {
        return implementedBy(classOf<T>());
    }
    MultipleBindingFactory& SetValueProvider(std::shared_ptr<BoundValueProvider> provider);

    using BindingFactory::AndForType;
    BindingFactory& AndForType(const Type& type) override;
    void verifyIntegrity() const override;
    std::vector<Binding> buildBindings() const override;

private:
    MultipleBindingFactory& implementedBy(const Class& type);
    std::string typeNames() const;

    std::vector<const Type*> _types;
};

/// Builds one binding.
class SingleBindingFactory final : public BindingFactory {
public:
    SingleBindingFactory(const BindingName& name, const Type& type);

    SingleBindingFactory& ImplementedBy(const Class& type);
    template <class T>
    SingleBindingFactory& ImplementedBy() {
        return implementedBy(classOf<T>());
    }
    SingleBindingFactory& ImplementedByInstance(Object object);

    using BindingFactory::AndForType;
    /// Goes on in a new builder, which has neither the dependencies nor the default mark given so far.
    BindingFactory& AndForType(const Type& type) override;
    void verifyIntegrity() const override;
    std::vector<Binding> buildBindings() const override;

private:
    SingleBindingFactory& implementedBy(const Class& type);
    void requireNotSet() const;

    const Type* _type;
    std::vector<std::shared_ptr<MultipleBindingFactory>> _successors;
};

}  // namespace tarvo
