#pragma once

#include "infrastructure/container/object.h"

namespace kav::services::geocoding {

/// The way to the root container for a component that the container does not inject.
class DependencyProvider {
public:
    virtual ~DependencyProvider() = default;

    /// The unnamed binding of T. Throws when there is none, or no container yet.
    template <class T>
    std::shared_ptr<T> GetDependancy() {
        return resolveDependency(tarvo::typeOf<T>()).template get<T>();
    }

private:
    virtual tarvo::Object resolveDependency(const tarvo::Type& type) = 0;
};

}  // namespace kav::services::geocoding
