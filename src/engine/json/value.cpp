/*
 * Parses JSON with simdjson and shows the result through `Value`, which holds the bits of a
 * simdjson element. `parse` lends its parser's document to a callback, and the accessors cast a
 * `Value` back to an element to read from it. Since the elements point into the parser's buffers,
 * none may be kept once the callback has returned.
 */
#include "engine/json/value.h"

#include <simdjson.h>

#include <bit>
#include <memory>

#include "core/errors.h"
#include "core/text.h"

namespace engine::json {

namespace dom = simdjson::dom;

namespace {

// A parser's buffers are some ten times the size of its largest document. Smaller ones are worth keeping warm.
constexpr size_t LARGEST_KEPT_CAPACITY = 2 << 20;

// simdjson's `get` returns an error code, which is zero, hence false, when the element is of the
// kind asked for.
template <class T>
T as(const Value& value, const char* kind) {
    T result{};
    if (std::bit_cast<dom::element>(value).get(result)) throw core::FormatError(std::string("Expected a JSON ") + kind);
    return result;
}

}  // namespace

Value::Kind Value::kind() const {
    switch (std::bit_cast<dom::element>(*this).type()) {
        case dom::element_type::NULL_VALUE: return Kind::Null;
        case dom::element_type::BOOL: return Kind::Boolean;
        case dom::element_type::STRING: return Kind::Text;
        case dom::element_type::ARRAY: return Kind::Array;
        case dom::element_type::OBJECT: return Kind::Object;
        // simdjson tells signed, unsigned and floating-point numbers apart; here they are all one
        // kind.
        default: return Kind::Number;
    }
}

bool Value::boolean() const {
    return as<bool>(*this, "boolean");
}

double Value::number() const {
    return as<double>(*this, "number");
}

std::string_view Value::text() const {
    return as<std::string_view>(*this, "text");
}

void Value::forEachElement(const std::function<void(Value)>& visit) const {
    for (const dom::element element : as<dom::array>(*this, "array")) visit(std::bit_cast<Value>(element));
}

size_t Value::size() const {
    return as<dom::array>(*this, "array").size();
}

// With room for three, an array of five fills all three and returns 3; an array of two returns 2
// and leaves the third untouched.
size_t Value::firstElements(std::span<Value> elements) const {
    size_t count = 0;
    for (const dom::element element : as<dom::array>(*this, "array")) {
        if (count == elements.size()) break;
        elements[count++] = std::bit_cast<Value>(element);
    }
    return count;
}

// An absent key gives nullopt, but a member that is null gives a `Value` of kind Null.
std::optional<Value> Value::member(std::string_view key) const {
    dom::element element;
    if (as<dom::object>(*this, "object").at_key(key).get(element)) return std::nullopt;
    return std::bit_cast<Value>(element);
}

void parse(std::string_view text, const std::function<void(Value root)>& use) {
    thread_local std::unique_ptr<dom::parser> idleParser;
    // Taking the parser out of its slot lets `use` call `parse` again: the inner call finds the
    // slot empty and makes its own, so the outer document survives.
    auto parser = idleParser ? std::move(idleParser) : std::make_unique<dom::parser>();

    text = core::withoutByteOrderMark(text);
    if (text.empty()) throw core::FormatError("Malformed JSON : the text is empty");
    dom::element root;
    if (const auto error = parser->parse(text.data(), text.size()).get(root))
        throw core::FormatError(std::string("Malformed JSON : ") + simdjson::error_message(error));
    use(std::bit_cast<Value>(root));

    // Reached only when `use` returns normally; after an exception the parser is simply freed.
    if (parser->capacity() <= LARGEST_KEPT_CAPACITY) idleParser = std::move(parser);
}

}  // namespace engine::json
