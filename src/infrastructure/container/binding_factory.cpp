#include "infrastructure/container/binding_factory.h"

#include "core/format.h"
#include "core/text.h"
#include "core/type_name.h"
#include "infrastructure/container/binding.h"
#include "infrastructure/container/tarvo_exception.h"
#include "infrastructure/container/value_providers.h"

namespace tarvo {

BindingFactory::BindingFactory(const BindingName& name)
    : _valueProvider(BoundValueProviderNotSet::INSTANCE()),
      _dependencies(std::make_shared<DependencyList>()),
      _name(name.value_or(Binding::UNNAMED_BINDING)) {}

BindingFactory& BindingFactory::InstanciatedBy(std::shared_ptr<const Instantiator> instantiator) {
    _valueProvider->setInstantiator(std::move(instantiator));
    return *this;
}

BindingFactory& BindingFactory::DependsOn(Dependency dependency) {
    _dependencies->push_back(std::move(dependency));
    return *this;
}

BindingFactory& BindingFactory::MakeDefault() {
    _isDefault = true;
    return *this;
}

void BindingFactory::requireCompatible(const Type& type) const {
    if (!_valueProvider->isCompatibleWith(type))
        throw TarvoException("Cannot use current implementation as binding for type " + type.ToString());
}

Binding BindingFactory::bindingFor(const Type& type, std::shared_ptr<BoundInstanceFactory> sharedFactory) const {
    return {type,         _name, _isDefault, _valueProvider, InstantiationMode::SINGLETON, std::move(sharedFactory),
            _dependencies};
}

MultipleBindingFactory::MultipleBindingFactory(const BindingName& name, std::vector<const Type*> types)
    : BindingFactory(name), _types(std::move(types)) {}

MultipleBindingFactory& MultipleBindingFactory::implementedBy(const Class& type) {
    if (_valueProvider->isSet()) throw TarvoException("Binding for [" + typeNames() + "] is already set");
    return SetValueProvider(std::make_shared<TypeInstanceBoundValueProvider>(type));
}

MultipleBindingFactory& MultipleBindingFactory::SetValueProvider(std::shared_ptr<BoundValueProvider> provider) {
    core::required(provider, "The value provider");
    _valueProvider = std::move(provider);
    return *this;
}

BindingFactory& MultipleBindingFactory::AndForType(const Type& type) {
    requireCompatible(type);
    _types.push_back(&type);
    return *this;
}

void MultipleBindingFactory::verifyIntegrity() const {
    if (!_valueProvider->isSet())
        throw TarvoException("No implementation has been specified for types [" + typeNames() + "]");
}

std::vector<Binding> MultipleBindingFactory::buildBindings() const {
    const auto sharedFactory = std::make_shared<SingletonFactory>(_valueProvider);
    std::vector<Binding> bindings;
    for (const Type* type : _types) bindings.push_back(bindingFor(*type, sharedFactory));
    return bindings;
}

std::string MultipleBindingFactory::typeNames() const {
    std::vector<std::string> names;
    for (const Type* type : _types) names.push_back(core::shortTypeName(type->info()));
    return core::join(names, ", ");
}

SingleBindingFactory::SingleBindingFactory(const BindingName& name, const Type& type)
    : BindingFactory(name), _type(&type) {}

SingleBindingFactory& SingleBindingFactory::ImplementedBy(const Class& type) {
    requireNotSet();
    if (!type.type.isA(*_type))
        throw TarvoException(core::formatText("Type {0} cannot be used as implementation of {1}", type.type, *_type));
    return implementedBy(type);
}

SingleBindingFactory& SingleBindingFactory::implementedBy(const Class& type) {
    requireNotSet();
    _valueProvider = std::make_shared<TypeInstanceBoundValueProvider>(type);
    return *this;
}

SingleBindingFactory& SingleBindingFactory::ImplementedByInstance(Object object) {
    requireNotSet();
    if (!object.isA(*_type))
        throw TarvoException(core::formatText("object {0} cannot be used as implementation of {1}", object, *_type));
    _valueProvider = std::make_shared<ExplicitValueProvider>(std::move(object));
    return *this;
}

BindingFactory& SingleBindingFactory::AndForType(const Type& type) {
    requireCompatible(type);
    _successors.push_back(std::make_shared<MultipleBindingFactory>(_name, std::vector{_type, &type}));
    return _successors.back()->SetValueProvider(_valueProvider);
}

void SingleBindingFactory::verifyIntegrity() const {
    if (!_valueProvider->isSet())
        throw TarvoException("No implementation has been specified for type " + _type->ToString());
}

std::vector<Binding> SingleBindingFactory::buildBindings() const {
    return {bindingFor(*_type, nullptr)};
}

void SingleBindingFactory::requireNotSet() const {
    if (_valueProvider->isSet()) throw TarvoException("Binding for '" + _type->ToString() + "' is already set");
}

}  // namespace tarvo
