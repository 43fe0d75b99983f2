#pragma once

#include <cstddef>
#include <vector>

namespace halcyra::async::detail {

/// The results of a list of tasks, each at its task's position.
template <class T>
class Results {
public:
    using Type = std::vector<T>;

    void reset(size_t count) { _values = Type(count); }
    void store(size_t index, const void* result) { _values.at(index) = *static_cast<const T*>(result); }
    const void* address() const { return &_values; }

private:
    Type _values;
};

/// Tasks without results give none together either.
template <>
class Results<void> {
public:
    using Type = void;

    void reset(size_t) {}
    void store(size_t, const void*) {}
    const void* address() const { return nullptr; }
};

}  // namespace halcyra::async::detail
