/*
 * Keeps names and values in a vector, not a map, so that the joined text follows the order of
 * insertion; finding a name is a linear search by exact comparison.
 */
#include "infrastructure/network/parameters.h"

#include <algorithm>

#include "infrastructure/network/string_extensions.h"

namespace halcyra::network {

NameValueCollection::NameValueCollection(std::initializer_list<Entry> entries) {
    // Goes through add(), so a name that is repeated in the list is merged as well.
    for (const auto& [name, value] : entries) add(name, value);
}

// Adding a=1, b=2 and a=3 leaves "1,3" under a, still ahead of b, and joined() then gives
// "a=1,3&b=2".
void NameValueCollection::add(const std::string& name, const std::string& value) {
    const auto known = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
    if (known == _entries.end())
        _entries.emplace_back(name, value);
    else
        known->second += "," + value;
}

std::string NameValueCollection::joined() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : _entries) pairs.push_back(name + "=" + value);
    return utils::StringExtensions::join("&", pairs);
}

}  // namespace halcyra::network
