#pragma once

#include <string>
#include <vector>

namespace kav::services::search {

/// The positions of the keys in dictionary order, with numbers compared by value: "A 2", "A 10", "B 1".
/// Equal keys keep their order.
std::vector<size_t> naturalOrder(std::vector<std::string> keys);

template <class T, class KeyOf>
std::vector<T> orderByAlphaNumeric(const std::vector<T>& elements, KeyOf keyOf) {
    std::vector<std::string> keys;
    keys.reserve(elements.size());
    for (const T& element : elements) keys.push_back(keyOf(element));

    std::vector<T> ordered;
    ordered.reserve(elements.size());
    for (size_t position : naturalOrder(std::move(keys))) ordered.push_back(elements[position]);
    return ordered;
}

}  // namespace kav::services::search
