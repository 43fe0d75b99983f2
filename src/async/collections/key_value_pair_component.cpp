/*
 * Keeps named texts in two forms: the parallel arrays `_keys` and `_values`, and a list of pairs
 * built from them on first use. Lookups and iteration go through the pairs, while setItem changes
 * the pairs and then rewrites the arrays to match. The typed getters fetch the text by name and
 * parse it on each call.
 */
#include "async/collections/key_value_pair_component.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"

namespace halcyra::collections {

namespace {

using Pairs = KeyValuePairComponent::Pairs;

Pairs::iterator find(Pairs& pairs, const std::string& name) {
    return std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; });
}

void put(Pairs& pairs, const std::string& name, const std::string& value) {
    if (const auto known = find(pairs, name); known != pairs.end())
        known->second = value;
    else
        pairs.emplace_back(name, value);
}

}  // namespace

// Const, yet fills the mutable cache. Once that exists the arrays are not read again, so a change
// made to them directly would go unnoticed.
Pairs& KeyValuePairComponent::LoadFromBackingArrays() const {
    if (!_constants) {
        Pairs pairs;
        // Keys a, b, a with values 1, 2, 3 become a=3, b=2: a repeated name keeps its first
        // position. If `at` throws, `_constants` stays unset and the next call tries again.
        for (size_t i = 0; i < _keys.size(); ++i) put(pairs, _keys[i], _values.at(i));
        _constants = std::move(pairs);
    }
    return *_constants;
}

// Needs `_constants` to be filled already, which setItem ensures by loading first. Repeated names
// and surplus values disappear from the arrays here.
void KeyValuePairComponent::UpdateBackingArrays() {
    _keys.clear();
    _values.clear();
    for (const auto& [name, value] : *_constants) {
        _keys.push_back(name);
        _values.push_back(value);
    }
}

std::optional<std::string> KeyValuePairComponent::operator[](const std::string& name) const {
    const auto found = find(LoadFromBackingArrays(), name);
    return found == end() ? std::nullopt : std::optional(found->second);
}

void KeyValuePairComponent::setItem(const std::string& name, const std::string& value) {
    // A new name may reallocate the list, which invalidates iterators obtained from begin() and
    // end().
    put(LoadFromBackingArrays(), name, value);
    UpdateBackingArrays();
}

std::string KeyValuePairComponent::GetString(const std::string& name) const {
    return core::required((*this)[name], name.c_str());
}

bool KeyValuePairComponent::GetBool(const std::string& name) const {
    return core::parseBoolean(GetString(name));
}

std::uint8_t KeyValuePairComponent::GetByte(const std::string& name) const {
    const int number = GetInt(name);
    // Goes through int so that the range can be checked before narrowing: 255 passes, while 256
    // would otherwise wrap to 0.
    if (number < 0 || number > 255) throw core::FormatError(name + " does not fit a byte");
    return static_cast<std::uint8_t>(number);
}

char32_t KeyValuePairComponent::GetChar(const std::string& name) const {
    const std::u32string characters = core::decodeUtf8(GetString(name));
    // Counts code points, not bytes: an "é" stored as one code point passes despite its two UTF-8
    // bytes, but "e" with a combining accent counts as two and throws.
    if (characters.size() != 1) throw core::FormatError(name + " is not one character");
    return characters.front();
}

int KeyValuePairComponent::GetInt(const std::string& name) const {
    return core::parse<int>(GetString(name));
}

std::int64_t KeyValuePairComponent::GetLong(const std::string& name) const {
    return core::parse<std::int64_t>(GetString(name));
}

float KeyValuePairComponent::GetFloat(const std::string& name) const {
    return core::parse<float>(GetString(name));
}

double KeyValuePairComponent::GetDouble(const std::string& name) const {
    return core::parse<double>(GetString(name));
}

}  // namespace halcyra::collections
