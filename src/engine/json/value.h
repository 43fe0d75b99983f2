#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace engine::json {

/// A view of one value of a parsed document; good only inside the call of `parse` that gave it.
/// Asking for a kind that the value is not of throws FormatError.
class Value {
public:
    enum class Kind { Null, Boolean, Number, Text, Array, Object };

    Kind kind() const;

    bool boolean() const;
    double number() const;
    std::string_view text() const;

    void forEachElement(const std::function<void(Value)>& visit) const;
    /// The number of elements of an array.
    size_t size() const;
    /// Fills `elements` from the start of an array, and returns how many it had for them.
    size_t firstElements(std::span<Value> elements) const;

    /// The member of an object with exactly that key.
    std::optional<Value> member(std::string_view key) const;

private:
    [[maybe_unused]] std::uintptr_t _element[2] = {};  ///< The parser's own reference, bit for bit.
};

/// Parses a document and hands its root to `use`. Throws FormatError when the text is not JSON.
void parse(std::string_view text, const std::function<void(Value root)>& use);

}  // namespace engine::json
