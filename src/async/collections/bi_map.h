#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <optional>
#include <unordered_map>

#include "core/errors.h"

namespace halcyra::collections {

/// Pairs that can be looked up from either side. Getting what is missing throws std::out_of_range.
template <class K, class V>
class BiMap {
public:
    /// Throws ArgumentError, and adds nothing, when the key or the value is there already.
    void add(const K& key, const V& value) {
        if (_primaryMap.contains(key) || _secondaryMap.contains(value)) throw core::ArgumentError("Duplicate key");
        _primaryMap.emplace(key, value);
        _secondaryMap.emplace(value, key);
    }

    bool removeFromPrimary(const K& key) { return remove(_primaryMap, _secondaryMap, key); }
    bool removeFromSecondary(const V& value) { return remove(_secondaryMap, _primaryMap, value); }

    std::optional<V> tryGetFomPrimaryKey(const K& key) const { return tryGet(_primaryMap, key); }
    std::optional<K> tryGetFomSecondaryKey(const V& value) const { return tryGet(_secondaryMap, value); }

    const V& getFromPrimaryKey(const K& key) const { return _primaryMap.at(key); }
    const K& getFromSecondaryKey(const V& key) const { return _secondaryMap.at(key); }

    bool hasKey(const K& key) const { return _primaryMap.contains(key); }

private:
    template <class From, class To>
    static bool remove(std::unordered_map<From, To>& map, std::unordered_map<To, From>& mirror, const From& key) {
        const auto pair = map.extract(key);
        if (pair) mirror.erase(pair.mapped());
        return !pair.empty();
    }

    template <class From, class To>
    static std::optional<To> tryGet(const std::unordered_map<From, To>& map, const From& key) {
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : std::optional(found->second);
    }

    std::unordered_map<K, V> _primaryMap;
    std::unordered_map<V, K> _secondaryMap;
};

}  // namespace halcyra::collections
