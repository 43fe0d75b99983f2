#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra::collections {

struct KeyValuePairValues {
    std::vector<std::string> _keys;    ///< Of a name that stands twice, the later value holds.
    std::vector<std::string> _values;  ///< At the positions of their keys; too few throw std::out_of_range.
};

/// Named texts that the scene puts on an object. The typed getters throw NullReferenceError for a missing name and
/// FormatError for a text that does not read as the type.
class KeyValuePairComponent final : public engine::Component, private KeyValuePairValues {
public:
    using Values = KeyValuePairValues;
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit KeyValuePairComponent(Values values = {}) : Values(std::move(values)) {}

    std::optional<std::string> operator[](const std::string& name) const;
    void setItem(const std::string& name, const std::string& value);

    std::string GetString(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    std::uint8_t GetByte(const std::string& name) const;
    char32_t GetChar(const std::string& name) const;
    int GetInt(const std::string& name) const;
    std::int64_t GetLong(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    double GetDouble(const std::string& name) const;

    Pairs::const_iterator begin() const { return LoadFromBackingArrays().begin(); }
    Pairs::const_iterator end() const { return LoadFromBackingArrays().end(); }

private:
    Pairs& LoadFromBackingArrays() const;
    void UpdateBackingArrays();

    mutable std::optional<Pairs> _constants;
};

}  // namespace halcyra::collections
