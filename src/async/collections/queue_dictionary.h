#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "async/collections/multimap.h"
#include "core/errors.h"

namespace halcyra::collections {

/// A queue of values that can also be reached by key. Safe from any thread, but for `Keys`.
/// A missing key throws std::out_of_range.
template <class K, class V>
class QueueDictionary {
public:
    /// With `overwriteKeys`, enqueueing a key again moves it to the end; without, that is an ArgumentError.
    explicit QueueDictionary(bool overwriteKeys) : _overwriteKeys(overwriteKeys) {}

    void Enqueue(const K& key, V value) {
        const std::lock_guard lock(_lock);
        if (_overwriteKeys && _dict.contains(key)) Remove(key);
        if (!_dict.emplace(key, std::move(value)).second) throw core::ArgumentError("Duplicate key");
        _queue.push_back(key);
    }

    std::optional<V> Dequeue() {
        const std::lock_guard lock(_lock);
        return _queue.empty() ? std::nullopt : std::optional(Remove(_queue.front()));
    }

    /// Nothing, whatever the key, while the queue is empty.
    std::optional<V> Get(const K& key) const {
        const std::lock_guard lock(_lock);
        return _dict.empty() ? std::nullopt : std::optional(_dict.at(key));
    }

    V Remove(const K& key) {
        const std::lock_guard lock(_lock);
        auto entry = _dict.extract(key);
        if (!entry) throw std::out_of_range("No such key");
        _queue.erase(std::find(_queue.begin(), _queue.end(), entry.key()));
        return std::move(entry.mapped());
    }

    void Clear() {
        const std::lock_guard lock(_lock);
        _queue.clear();
        _dict.clear();
    }

    bool ContainsKey(const K& key) const {
        const std::lock_guard lock(_lock);
        return _dict.contains(key);
    }

    size_t Count() const {
        const std::lock_guard lock(_lock);
        return _dict.size();
    }

    /// In the dictionary's order, not the queue's.
    KeySet<std::unordered_map<K, V>> Keys() const { return {_dict}; }

private:
    std::deque<K> _queue;
    std::unordered_map<K, V> _dict;
    mutable std::recursive_mutex _lock;
    bool _overwriteKeys;
};

}  // namespace halcyra::collections
