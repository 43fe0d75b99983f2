#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <stdexcept>
#include <vector>

namespace halcyra::collections {

/// A list, oldest first, that drops its oldest item when one too many is added.
/// A position outside it throws std::out_of_range.
template <class T>
class Buffer {
public:
    explicit Buffer(size_t capacity) : _capacity(capacity) { _items.reserve(capacity); }

    void Add(T item) {
        _items.push_back(std::move(item));
        if (Count() > _capacity) RemoveAt(0);
    }

    /// Changes made here bypass the capacity.
    std::vector<T>& Items() { return _items; }
    size_t Capacity() const { return _capacity; }
    size_t Count() const { return _items.size(); }
    void Clear() { _items.clear(); }
    T Get(size_t index) const { return _items.at(index); }

    void RemoveAt(size_t index) {
        if (index >= Count()) throw std::out_of_range("No item at that position");
        _items.erase(_items.begin() + index);
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    size_t _capacity;
    std::vector<T> _items;
};

}  // namespace halcyra::collections
