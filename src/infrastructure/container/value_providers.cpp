/*
 * Carries out the providers' and factories' work: unsuitable requests are refused by exceptions, a
 * class is handed to the injection context together with its instantiator, and the factories
 * decide how often that happens.
 */
#include "infrastructure/container/value_providers.h"

#include "infrastructure/container/injection_context.h"
#include "infrastructure/container/instantiator.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

// One object can serve all callers because it holds no state.
const std::shared_ptr<BoundValueProvider>& BoundValueProviderNotSet::INSTANCE() {
    static const std::shared_ptr<BoundValueProvider> instance = std::make_shared<BoundValueProviderNotSet>();
    return instance;
}

void BoundValueProviderNotSet::setInstantiator(std::shared_ptr<const Instantiator>) {
    throw TarvoException("Cannot set Instantiator when no implementation is set");
}

Object BoundValueProviderNotSet::createInstance(InjectionContext&, const DependencyList&) const {
    // Unlike the other refusals here, this is not thrown as a TarvoException.
    throw core::InvalidOperationError("A binding without an implementation has no instance");
}

bool BoundValueProviderNotSet::isCompatibleWith(const Type&) const {
    throw TarvoException("Implementation as not been set");
}

void ExplicitValueProvider::setInstantiator(std::shared_ptr<const Instantiator>) {
    throw TarvoException("Instantiator cannot be set on explicit value");
}

TypeInstanceBoundValueProvider::TypeInstanceBoundValueProvider(const Class& type)
    : _type(type), _instantiator(ConstructorInstantiator::INSTANCE()) {}

void TypeInstanceBoundValueProvider::setInstantiator(std::shared_ptr<const Instantiator> instantiator) {
    // This affects later creations only; an object that a SingletonFactory already keeps stays as
    // it is.
    _instantiator = std::move(instantiator);
}

Object TypeInstanceBoundValueProvider::createInstance(InjectionContext& injectionContext,
                                                      const DependencyList& dependencies) const {
    // A null instantiator is accepted when set and comes to the check only here, when an object is
    // wanted.
    return injectionContext.createInstance(_type, core::required(_instantiator, "The instantiator"), dependencies);
}

Object SingletonFactory::getInstance(const DependencyList& dependencies, InjectionContext& injectionContext) {
    // The assignment happens only after creation succeeds, so a call that throws leaves
    // `_instance` empty and the next one tries again. Once an object is kept, the `dependencies`
    // of later calls are ignored.
    if (!_instance) _instance = _boundValueProvider->createInstance(injectionContext, dependencies);
    return _instance;
}

Object MultipleInstanceFactory::getInstance(const DependencyList& dependencies, InjectionContext& injectionContext) {
    return _boundValueProvider->createInstance(injectionContext, dependencies);
}

}  // namespace tarvo
