#pragma once

#include <string>
#include <typeinfo>

namespace core {

/// The dotted name of a type, as loggers and messages write it: "kav.services.path.PathService".
std::string typeName(const std::type_info& type);

/// The name without its namespace: "PathService".
std::string shortTypeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace core
