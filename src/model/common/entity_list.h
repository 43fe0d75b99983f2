#pragma once

#include <memory>
#include <vector>

#include "model/fwd.h"

namespace kav::model::inline common {

/// What the model's list classes have in common: shared objects in a fixed order.
template <class T>
class EntityList {
public:
    using List = std::vector<std::shared_ptr<T>>;

    EntityList() = default;
    explicit EntityList(List items) : _items(std::move(items)) {}

    int Count() const { return static_cast<int>(_items.size()); }
    /// Throws for an index outside the list.
    const std::shared_ptr<T>& Item(int index) const { return _items.at(static_cast<size_t>(index)); }

    /// By identity; -1 when absent.
    int IndexOf(const std::shared_ptr<T>& item) const {
        for (int i = 0; i < Count(); ++i)
            if (Item(i) == item) return i;
        return -1;
    }

    const List& items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

protected:
    List _items;
};

}  // namespace kav::model::inline common
