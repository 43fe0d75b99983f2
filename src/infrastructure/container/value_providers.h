/*
 * Splits the answer to a resolution in two: a provider says where an object comes from, and an
 * instance factory holding that provider says whether the result is kept between calls. Either
 * kind of factory can be combined with any provider. The injection context and the dependencies
 * arrive with each call and are not stored here.
 */
#pragma once

#include <memory>

#include "infrastructure/container/class_description.h"
#include "infrastructure/container/dependencies.h"

/// Where the object of a binding comes from, and how long it is kept.
namespace tarvo {

class InjectionContext;
class Instantiator;

class BoundValueProvider {
public:
    virtual ~BoundValueProvider() = default;

    // Lets a caller detect the missing implementation without running into the exceptions of the
    // unset provider.
    virtual bool isSet() const { return true; }
    // Throws TarvoException in the providers that do not make their object themselves.
    virtual void setInstantiator(std::shared_ptr<const Instantiator> instantiator) = 0;
    // Despite the name, the object need not be new: ExplicitValueProvider returns the same one
    // each time.
    virtual Object createInstance(InjectionContext& injectionContext, const DependencyList& dependencies) const = 0;
    // Answers without creating anything.
    virtual bool isCompatibleWith(const Type& type) const = 0;
};

/// That of a builder that has been given no implementation yet.
class BoundValueProviderNotSet final : public BoundValueProvider {
public:
    static const std::shared_ptr<BoundValueProvider>& INSTANCE();

    bool isSet() const override { return false; }
    void setInstantiator(std::shared_ptr<const Instantiator> instantiator) override;
    Object createInstance(InjectionContext& injectionContext, const DependencyList& dependencies) const override;
    bool isCompatibleWith(const Type& type) const override;
};

/// An existing object, into which nothing is injected.
class ExplicitValueProvider final : public BoundValueProvider {
public:
    explicit ExplicitValueProvider(Object instance) : _instance(std::move(instance)) {}

    void setInstantiator(std::shared_ptr<const Instantiator> instantiator) override;
    Object createInstance(InjectionContext&, const DependencyList&) const override { return _instance; }
    // An empty object fits no type, since `Object::isA` is false for nothing.
    bool isCompatibleWith(const Type& type) const override { return _instance.isA(type); }

private:
    Object _instance;
};

/// A new object of a class.
class TypeInstanceBoundValueProvider final : public BoundValueProvider {
public:
    explicit TypeInstanceBoundValueProvider(const Class& type);

    void setInstantiator(std::shared_ptr<const Instantiator> instantiator) override;
    Object createInstance(InjectionContext& injectionContext, const DependencyList& dependencies) const override;
    // The class itself and its public bases fit: a Derived can serve as a Base, but a Base cannot
    // serve as a Derived.
    bool isCompatibleWith(const Type& type) const override { return _type.type.isA(type); }

private:
    // Held by reference, so the class description must outlive the provider.
    const Class& _type;
    // Starts as the shared ConstructorInstantiator until another is set.
    std::shared_ptr<const Instantiator> _instantiator;
};

class BoundInstanceFactory {
public:
    explicit BoundInstanceFactory(std::shared_ptr<BoundValueProvider> provider)
        : _boundValueProvider(std::move(provider)) {}
    virtual ~BoundInstanceFactory() = default;

    // Not const, because an implementation may store the object it hands out.
    virtual Object getInstance(const DependencyList& dependencies, InjectionContext& injectionContext) = 0;

protected:
    // Must not be null: both factories call it without a check. Ownership is shared, so others may
    // hold the same provider.
    std::shared_ptr<BoundValueProvider> _boundValueProvider;
};

/// Keeps the first object that the provider succeeds in making.
class SingletonFactory final : public BoundInstanceFactory {
public:
    using BoundInstanceFactory::BoundInstanceFactory;

    Object getInstance(const DependencyList& dependencies, InjectionContext& injectionContext) override;

private:
    // Empty until the first success, then held for as long as the factory lives.
    Object _instance;
};

// Asks the provider on every call and keeps nothing. With an ExplicitValueProvider the calls still
// yield one and the same object.
class MultipleInstanceFactory final : public BoundInstanceFactory {
public:
    using BoundInstanceFactory::BoundInstanceFactory;

    Object getInstance(const DependencyList& dependencies, InjectionContext& injectionContext) override;
};

}  // namespace tarvo
