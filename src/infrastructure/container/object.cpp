/*
 * Converts untyped addresses to a public base by throwing a typed pointer and catching it as the
 * wanted type.
 */
#include "infrastructure/container/object.h"

#include "core/type_name.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

bool Type::isA(const Type& other) const {
    // Null is enough here, because the handler is matched by type and not by value.
    void* address = nullptr;
    return convert(address, other);
}

bool Type::convert(void*& address, const Type& other) const {
    if (*this == other) return true;
    try {
        // If the handler does not match, the exception leaves before the assignment, so `address`
        // keeps its value.
        address = other._catch(_throw, address);
        return true;
    } catch (...) {
        return false;
    }
}

std::string Type::ToString() const {
    return core::typeName(_info);
}

Object Object::as(const Type& type) const {
    if (!_pointer) return {};
    void* part = address();
    if (!_type->convert(part, type))
        throw TarvoException("A value of type " + ToString() + " cannot be used as " + type.ToString());
    // The new pointer shares ownership of the whole object while pointing at the part.
    return {std::shared_ptr<void>(_pointer, part), type};
}

std::string Object::ToString() const {
    return _pointer ? _type->ToString() : "";
}

}  // namespace tarvo
