#pragma once

#include <string>

#include "infrastructure/container/object.h"

namespace tarvo {

/// Gives the service bound to a type, as an object of exactly that type.
class DependencyResolver {
public:
    virtual ~DependencyResolver() = default;

    virtual Object Resolve(const Type& type) = 0;
    virtual Object Resolve(const Type& type, const std::string& name) = 0;
};

}  // namespace tarvo
