#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

/// Types and objects as the container passes them round, so that nearly all of it is free of templates.
namespace tarvo {

/// A type as a value; made by `typeOf`.
class Type {
public:
    template <class T>
    constexpr explicit Type(std::type_identity<T>) : _info(typeid(T)), _throw(&throwAs<T>), _catch(&catchAs<T>) {}

    const std::type_info& info() const { return _info; }
    bool operator==(const Type& other) const { return _info == other._info; }

    /// Whether `other` is this type or one of its public bases.
    bool isA(const Type& other) const;
    /// Turns an address of this type into that of its `other` part. False, and nothing changed, unless `isA(other)`.
    bool convert(void*& address, const Type& other) const;

    /// The dotted name.
    std::string ToString() const;

private:
    using Thrower = void (*)(void*);

    // A handler is the one place where the language converts to a base whose derived type is only known at run time.
    template <class T>
    static void throwAs(void* address) {
        throw static_cast<T*>(address);
    }
    template <class T>
    static void* catchAs(Thrower thrower, void* address) {
        try {
            thrower(address);
        } catch (T* converted) {
            return converted;
        }
        return nullptr;
    }

    const std::type_info& _info;
    Thrower _throw;
    void* (*_catch)(Thrower, void*);
};

template <class T>
const Type& typeOf() {
    static constexpr Type type{std::type_identity<std::remove_cv_t<T>>()};
    return type;
}

/// A service or a plain value with its type, or nothing.
class Object {
public:
    Object() = default;
    Object(std::shared_ptr<void> pointer, const Type& type) : _pointer(std::move(pointer)), _type(&type) {}
    template <class T>
    Object(const std::shared_ptr<T>& pointer)
        : Object(std::shared_ptr<void>(pointer, const_cast<std::remove_cv_t<T>*>(pointer.get())), typeOf<T>()) {}

    explicit operator bool() const { return _pointer != nullptr; }
    void* address() const { return _pointer.get(); }

    /// False for nothing.
    bool isA(const Type& type) const { return _pointer && _type->isA(type); }
    /// The same object seen as a `type`; nothing stays nothing. Throws TarvoException when it is no such thing.
    Object as(const Type& type) const;

    template <class T>
    std::shared_ptr<T> get() const {
        return std::static_pointer_cast<T>(as(typeOf<T>())._pointer);
    }

    /// The name of its type; empty for nothing.
    std::string ToString() const;

private:
    std::shared_ptr<void> _pointer;
    const Type* _type = nullptr;
};

}  // namespace tarvo
