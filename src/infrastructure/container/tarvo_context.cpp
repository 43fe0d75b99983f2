/*
 * Resolves services from the context's own bindings and turns to the parent for types not bound
 * here. The injection context receives this object as its resolver, so making one service can lead
 * back into `Resolve` for the next. A TarvoException is wrapped again at each `Resolve` it passes,
 * which leaves a chain of causes from the requested type down to the first failure.
 */
#include "infrastructure/container/tarvo_context.h"

#include "core/format.h"
#include "infrastructure/container/binding.h"
#include "infrastructure/container/binding_factory.h"
#include "infrastructure/container/injection_context.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

namespace {

[[noreturn]] void throwNoBinding(const Type& type) {
    throw TarvoException("No Binding exist for type : " + type.ToString());
}

}  // namespace

TarvoContext::TarvoContext(std::string name) : TarvoContext(nullptr, std::move(name)) {}

TarvoContext::TarvoContext(TarvoContext& parent, std::string name) : TarvoContext(&parent, std::move(name)) {}

TarvoContext::TarvoContext(TarvoContext* parent, std::string name)
    : _bindings(std::make_unique<TarvoBindings>()),
      _injectionContext(std::make_unique<DefaultInjectionContext>(*this)),
      _parentContext(parent),
      _name(std::move(name)) {}

// Defined here because the unique pointers need the complete types that the header only declares.
TarvoContext::~TarvoContext() = default;

void TarvoContext::Register(const InternalBindingFactory& bindingFactory) {
    // Checking comes before the first `add`, so a builder that is refused by an exception leaves
    // the context unchanged.
    bindingFactory.verifyIntegrity();
    for (Binding& binding : bindingFactory.buildBindings()) _bindings->add(std::move(binding));
}

Object TarvoContext::Resolve(const Type& type) {
    try {
        // A binding found here is final: if its object cannot be made, the parent is not tried.
        if (const TypeBindings* own = _bindings->find(type))
            return own->defaultBinding().getInstance(*_injectionContext);
        if (!_parentContext) throwNoBinding(type);
        return _parentContext->Resolve(type);
    } catch (const TarvoException&) {
        throw TarvoException(core::formatText("Unable to resolve instance of '{0}'", type), std::current_exception());
    }
}

Object TarvoContext::Resolve(const Type& type, const std::string& name) {
    try {
        if (TypeBindings* own = _bindings->find(type)) {
            if (Binding* binding = own->find(name)) return binding->getInstance(*_injectionContext);
            // Binding a type here hides all of the parent's bindings for it, whatever their names.
            // If this context binds it only as "a" and the parent as "b", asking here for "b"
            // throws.
            throw TarvoException(core::formatText("No Binding with name '{0}' found for type {1}", name, type));
        }
        if (!_parentContext) throwNoBinding(type);
        return _parentContext->Resolve(type, name);
    } catch (const TarvoException&) {
        throw TarvoException(core::formatText("Unable to resolve instance of '{0}' named '{1}'", type, name),
                             std::current_exception());
    }
}

void TarvoContext::inject(const Instance& instance, const DependencyList& dependencies) {
    _injectionContext->injectDependencies(instance, dependencies);
}

}  // namespace tarvo
