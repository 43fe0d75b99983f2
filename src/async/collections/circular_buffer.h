#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/event.h"

namespace halcyra::collections {

/// A ring of slots with items added and removed at both ends. Adding to a full one overwrites the item at the other
/// end. Indices are those of slots, not positions among the items; index errors are std::out_of_range.
template <class T>
class CircularBuffer {
public:
    /// Walks the items from first to last.
    struct Iterator {
        const T& operator*() const { return buffer->_buffer[buffer->slotOf(position)]; }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;

        const CircularBuffer* buffer;
        int position;
    };

    /// Throws ArgumentError unless the capacity is at least 1.
    explicit CircularBuffer(int capacity) {
        if (capacity < 1) throw core::ArgumentError("The capacity must be at least 1");
        _buffer.resize(capacity);
    }

    /// (slot, the item that was there)
    core::Event<int, const T&> OnItemOverwritten;

    void Add(T item) { AddToTail(std::move(item)); }

    void AddToTail(T item) {
        if (IsFull()) _head = wrap(_head + 1);
        store(slotOf(IsFull() ? _size - 1 : _size), std::move(item));
    }

    void AddToHead(T item) { store(std::exchange(_head, wrap(_head - 1)), std::move(item)); }

    T RemoveHead() {
        shrink();
        _head = wrap(_head + 1);
        return _buffer[_head];
    }

    T RemoveTail() {
        shrink();
        return _buffer[slotOf(_size)];
    }

    /// Always throws InvalidOperationError: items leave at the ends only.
    bool Remove(const T&) { throw core::InvalidOperationError("Not implemented"); }

    void Clear() {
        std::fill(_buffer.begin(), _buffer.end(), T());
        _head = _size = 0;
    }

    /// The slots from 0 to `Count`, which is where the items lie until the ring has wrapped.
    const T& operator[](int index) const {
        if (index > _size) throw std::out_of_range("No item in that slot");
        return _buffer.at(index);
    }

    int HeadIndex() const { return slotOf(0); }
    int TailIndex() const { return slotOf(_size - 1); }
    const T& Head() const { return _buffer[HeadIndex()]; }
    const T& Tail() const { return _buffer[TailIndex()]; }

    int Count() const { return _size; }
    int Capacity() const { return static_cast<int>(_buffer.size()); }
    bool IsEmpty() const { return _size == 0; }
    bool IsFull() const { return _size == Capacity(); }
    bool IsReadOnly() const { return false; }

    /// The slot of the first equal item, or -1.
    int IndexOf(const T& item) const {
        for (int position = 0; position < _size; ++position)
            if (_buffer[slotOf(position)] == item) return slotOf(position);
        return -1;
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    void CopyTo(std::span<T> array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < static_cast<size_t>(_size))
            throw std::out_of_range("The items do not fit");
        for (const T& item : *this) array[arrayIndex++] = item;
    }

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _size}; }

private:
    int wrap(int slot) const { return (slot + Capacity()) % Capacity(); }
    int slotOf(int position) const { return wrap(_head + 1 + position); }

    void store(int slot, T item) {
        const T replaced = std::exchange(_buffer[slot], std::move(item));
        if (IsFull())
            OnItemOverwritten.raise(slot, replaced);
        else
            ++_size;
    }

    void shrink() {
        if (IsEmpty()) throw std::out_of_range("The buffer is empty");
        --_size;
    }

    std::vector<T> _buffer;
    int _head = 0;  ///< The slot before the first item.
    int _size = 0;
};

}  // namespace halcyra::collections
