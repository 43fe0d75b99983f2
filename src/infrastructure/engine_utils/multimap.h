#pragma once

#include <map>
#include <vector>

namespace Murvane::Core::collections {

/// A list of values for each key, in the order they were added. It enumerates as (key, list) pairs.
template <class K, class V>
class Multimap {
public:
    void Add(const K& key, V value) { GetValues(key).push_back(std::move(value)); }

    /// Removes the first equal value and tells whether there was one. A key whose list is then empty is dropped.
    bool Remove(const K& key, const V& value) {
        const auto entry = _dictionary.find(key);
        if (entry == _dictionary.end()) return false;

        std::vector<V>& values = entry->second;
        auto match = values.begin();
        while (match != values.end() && !(*match == value)) ++match;
        const bool found = match != values.end();
        if (found) values.erase(match);
        if (values.empty()) _dictionary.erase(entry);
        return found;
    }

    /// The key's own list. Reading an absent key adds it.
    std::vector<V>& GetValues(const K& key) { return _dictionary[key]; }
    std::vector<V>& operator[](const K& key) { return GetValues(key); }

    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

private:
    std::map<K, std::vector<V>> _dictionary;
};

}  // namespace Murvane::Core::collections
