/*
 * Keeps registered services by type and name, and produces their instances. The table sends each
 * binding to the entry for its type, which settles the default as bindings arrive. A binding gets
 * its object from a factory, shared or made on first use, and converts it to the service type.
 */
#include "infrastructure/container/binding.h"

#include "core/format.h"
#include "infrastructure/container/tarvo_exception.h"
#include "infrastructure/container/value_providers.h"

namespace tarvo {

Binding::Binding(const Type& type, std::string name, bool isDefault, std::shared_ptr<BoundValueProvider> valueProvider,
                 InstantiationMode instantiationMode, std::shared_ptr<BoundInstanceFactory> boundInstanceFactory,
                 std::shared_ptr<const DependencyList> dependencies)
    : _type(&type),
      _name(std::move(name)),
      _isDefault(isDefault),
      _valueProvider(std::move(valueProvider)),
      _instantiationMode(instantiationMode),
      _boundInstanceFactory(std::move(boundInstanceFactory)),
      _dependencies(std::move(dependencies)) {}

Object Binding::getInstance(InjectionContext& injectionContext) {
    // Converting to the service type is dear, so a singleton is converted once.
    if (_lastInstance && _instantiationMode == InstantiationMode::SINGLETON) return _lastInstance;
    // Still set here means that the factory call below has led back to this binding.
    if (_creating) throw TarvoException("Circular dependency on type " + _type->ToString());

    _creating = true;
    try {
        _lastInstance = factory().getInstance(*_dependencies, injectionContext).as(*_type);
    } catch (...) {
        // Without this reset, one failed creation would make every later attempt look like a
        // circular dependency.
        _creating = false;
        throw;
    }
    _creating = false;
    return _lastInstance;
}

BoundInstanceFactory& Binding::factory() {
    if (_boundInstanceFactory) return *_boundInstanceFactory;
    if (_instantiationMode == InstantiationMode::SINGLETON)
        _boundInstanceFactory = std::make_shared<SingletonFactory>(_valueProvider);
    else
        _boundInstanceFactory = std::make_shared<MultipleInstanceFactory>(_valueProvider);
    return *_boundInstanceFactory;
}

void TypeBindings::addBinding(Binding binding) {
    // A copy, because the binding is moved away while its name is still needed as the key.
    const std::string name = binding.name();
    const bool unnamed = name == Binding::UNNAMED_BINDING;
    if (find(name))
        throw TarvoException(core::formatText(unnamed ? "An unnamed Binding already exist for type {1}"
                                                      : "A Binding named '{0}' already exist for type {1}",
                                              name, binding.type()));

    // Map elements keep their address as others are added, so _default can point at one.
    Binding& added = _namedBindings.emplace(name, std::move(binding)).first->second;
    // The first binding is the default until a better one comes. Adding "a", then an unnamed one,
    // then "b" marked as default moves it each time; after that it stays with "b".
    if (!_default || (!_default->isDefault() && (added.isDefault() || unnamed))) _default = &added;
}

Binding& TypeBindings::defaultBinding() const {
    return core::required(_default, "The default binding");
}

Binding* TypeBindings::find(const std::string& name) {
    const auto found = _namedBindings.find(name);
    return found == _namedBindings.end() ? nullptr : &found->second;
}

void TarvoBindings::add(Binding binding) {
    // The type is read before the binding is moved, and a new type gets an empty entry here.
    TypeBindings& ofType = _bindings[binding.type().info()];
    ofType.addBinding(std::move(binding));
}

TypeBindings* TarvoBindings::find(const Type& type) {
    // Looking up with find rather than by index keeps a query from adding an empty entry.
    const auto found = _bindings.find(type.info());
    return found == _bindings.end() ? nullptr : &found->second;
}

}  // namespace tarvo
