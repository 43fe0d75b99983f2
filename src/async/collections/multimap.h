#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace halcyra::collections {

/// A live view of a dictionary's keys, in its order.
template <class Map>
struct KeySet {
    struct Iterator {
        const auto& operator*() const { return entry->first; }
        void operator++() { ++entry; }
        bool operator==(const Iterator&) const = default;

        typename Map::const_iterator entry;
    };

    Iterator begin() const { return {map.begin()}; }
    Iterator end() const { return {map.end()}; }
    size_t size() const { return map.size(); }

    const Map& map;
};

/// Lists of values by key, in a dictionary of the creator's choice. A key stays when its list becomes empty.
template <class K, class V, class Map = std::unordered_map<K, std::vector<V>>>
class Multimap {
public:
    explicit Multimap(Map mapImplementation = {}) : _map(std::move(mapImplementation)) {}

    template <class SourceMap>
    explicit Multimap(const Multimap<K, V, SourceMap>& source) : Multimap(Map(), source) {}

    template <class SourceMap>
    Multimap(Map mapImplementation, const Multimap<K, V, SourceMap>& source) : _map(std::move(mapImplementation)) {
        for (const K& key : source.getKeySet()) replaceValues(key, source.get(key));
    }

    void add(const K& key, V value) { _map[key].push_back(std::move(value)); }
    void addKey(const K& key) { _map.try_emplace(key); }
    void replaceValues(const K& key, std::vector<V> values) { _map[key] = std::move(values); }

    /// A copy; empty for a missing key.
    std::vector<V> get(const K& key) const { return containsKey(key) ? _map.at(key) : std::vector<V>(); }
    KeySet<Map> getKeySet() const { return {_map}; }
    bool containsKey(const K& key) const { return _map.contains(key); }

    std::vector<V> getAllValues() const {
        std::vector<V> all;
        for (const auto& [key, values] : _map) all.insert(all.end(), values.begin(), values.end());
        return all;
    }

    /// Takes out the first equal value.
    bool remove(const K& key, const V& value) {
        if (!containsKey(key)) return false;
        std::vector<V>& values = _map.at(key);
        const auto found = std::find(values.begin(), values.end(), value);
        if (found == values.end()) return false;
        values.erase(found);
        return true;
    }

    bool removeAllValues(const K& key) { return _map.erase(key) > 0; }
    void clear() { _map.clear(); }

private:
    Map _map;
};

/// Keeps its keys in ascending order.
template <class K, class V>
using SortedMultimap = Multimap<K, V, std::map<K, std::vector<V>>>;

}  // namespace halcyra::collections
