#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "infrastructure/container/dependencies.h"

namespace tarvo {

class BoundInstanceFactory;
class BoundValueProvider;
class InjectionContext;

enum class InstantiationMode { SINGLETON = 0, MULTIPLE = 1 };

/// One registered service.
class Binding {
public:
    static constexpr const char* UNNAMED_BINDING = "__$UNNAMED__";

    /// Without a `boundInstanceFactory` to share with others, it makes its own on first use.
    Binding(const Type& type, std::string name, bool isDefault, std::shared_ptr<BoundValueProvider> valueProvider,
            InstantiationMode instantiationMode, std::shared_ptr<BoundInstanceFactory> boundInstanceFactory,
            std::shared_ptr<const DependencyList> dependencies);

    const Type& type() const { return *_type; }
    const std::string& name() const { return _name; }
    bool isDefault() const { return _isDefault; }

    /// As an object of the service type. Throws TarvoException when creating it needs this very binding.
    Object getInstance(InjectionContext& injectionContext);

private:
    BoundInstanceFactory& factory();

    const Type* _type;
    std::string _name;
    bool _isDefault;
    std::shared_ptr<BoundValueProvider> _valueProvider;
    InstantiationMode _instantiationMode;
    std::shared_ptr<BoundInstanceFactory> _boundInstanceFactory;
    std::shared_ptr<const DependencyList> _dependencies;
    Object _lastInstance;
    bool _creating = false;
};

/// The bindings of one service type.
class TypeBindings {
public:
    /// Throws TarvoException when the name is taken.
    void addBinding(Binding binding);

    /// The first binding marked as the default, else the unnamed one, else the first.
    Binding& defaultBinding() const;
    /// Null without one.
    Binding* find(const std::string& name);

private:
    Binding* _default = nullptr;
    std::map<std::string, Binding> _namedBindings;
};

/// The binding table of a context, by exact type.
class TarvoBindings {
public:
    void add(Binding binding);
    /// Null for a type without bindings.
    TypeBindings* find(const Type& type);

private:
    std::map<std::type_index, TypeBindings> _bindings;
};

}  // namespace tarvo
