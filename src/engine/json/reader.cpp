/*
 * Fills C++ variables from parsed JSON values and keeps a short list of what did not fit. Each
 * `read` here checks the kind through `expect`, then the range where the target is narrower than a
 * double, and assigns last, so a refused value leaves its target untouched. Refusals go through
 * `refuse`, which files them under the current `_key`, and `throwWarnings` joins them into one
 * exception.
 */
#include <fmt/core.h>

#include <array>
#include <limits>

#include "core/errors.h"
#include "core/text.h"
#include "engine/json/mapping.h"

namespace engine::json {

namespace {

// A document can hold millions of misfits; the first few tell the story.
constexpr size_t MOST_WARNINGS = 20;

// The names stand in the order of `Value::Kind`, whose enumerators serve as the index.
const char* nameOf(Value::Kind kind) {
    constexpr std::array NAMES = {"null", "a boolean", "a number", "a text", "an array", "an object"};
    return NAMES.at(static_cast<size_t>(kind));
}

template <class T>
bool fits(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

}  // namespace

bool Reader::read(Value value, bool& target) {
    if (!expect(value, Value::Kind::Boolean)) return false;
    target = value.boolean();
    return true;
}

bool Reader::read(Value value, double& target) {
    if (!expect(value, Value::Kind::Number)) return false;
    target = value.number();
    return true;
}

// A fraction is cut off towards zero, so 2.9 gives 2; 3000000000 is refused, being above
// 2147483647.
bool Reader::read(Value value, int& target) {
    if (!expect(value, Value::Kind::Number)) return false;
    if (!fits<int>(value.number())) return refuse("the number is too large");
    target = static_cast<int>(value.number());
    return true;
}

bool Reader::read(Value value, float& target) {
    if (!expect(value, Value::Kind::Number)) return false;
    if (!fits<float>(value.number())) return refuse("the number is too large");
    target = static_cast<float>(value.number());
    return true;
}

bool Reader::read(Value value, std::string& target) {
    if (!expect(value, Value::Kind::Text)) return false;
    target = value.text();
    return true;
}

// The first converter for exactly this type wins. False means that none handles it, and leaves no
// warning.
bool Reader::convert(Value value, const std::type_info& type, void* target) const {
    for (const Converter* converter : _converters) {
        if (converter->handledType() != type) continue;
        converter->readInto(value, target);
        return true;
    }
    return false;
}

bool Reader::expect(Value value, Value::Kind kind) {
    return value.kind() == kind || refuse(fmt::format("expected {} but found {}", nameOf(kind), nameOf(value.kind())));
}

// Always false, so that `expect` and `read` can refuse and return in one expression, even when the
// list is full.
bool Reader::refuse(const std::string& reason) {
    if (_warnings.size() < MOST_WARNINGS)
        _warnings.push_back(_key.empty() ? "The document : " + reason : fmt::format("'{}' : {}", _key, reason));
    return false;
}

void throwWarnings(const Reader& reader) {
    throw core::FormatError(core::join(reader.warnings(), "\n"));
}

}  // namespace engine::json
