#pragma once

#include <typeinfo>
#include <unordered_map>

namespace engine {

/// The component as a T, which may be an interface, or null: a dynamic_cast that remembers, for each class it meets,
/// whether that class is a T. The walks over the scene try thousands of casts a frame, and most of them fail, which is
/// what costs most: a cast that fails searches every base of the class.
template <class T, class C>
T* as(C* component) {
    if (!component) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> isA;
    const auto [entry, added] = isA.try_emplace(&typeid(*component));
    if (added) entry->second = dynamic_cast<T*>(component) != nullptr;
    return entry->second ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
