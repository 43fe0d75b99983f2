#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/type_name.h"

namespace kav::ui::utils::components {

/// A shared object of any class, as lists and combo boxes hold it. It remembers the object's exact class, even when
/// given a pointer to a base, and is equal to the elements of the very same object.
class ListElement {
public:
    ListElement() = default;

    template <class T>
    ListElement(const std::shared_ptr<T>& object) {
        if (!object) return;
        const T& target = *object;
        _type = &typeid(target);
        _object = std::const_pointer_cast<std::remove_const_t<T>>(object);
        _given = &target;
        _givenType = &typeid(T);
        _toText = [](const void* given) { return textOf(*static_cast<const T*>(given)); };
        if constexpr (std::is_polymorphic_v<T>)
            _object = {object, const_cast<void*>(dynamic_cast<const void*>(&target))};
    }

    /// An element that owns the value.
    template <class T>
    static ListElement of(T value) {
        return std::make_shared<T>(std::move(value));
    }

    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const ListElement& other) const { return _object == other._object; }

    const std::type_info& type() const { return *_type; }

    /// Null for no element. Throws ArgumentError unless T is the object's exact class or the one it was given as.
    template <class T>
    std::shared_ptr<T> as() const {
        if (_object && *_givenType == typeid(T)) return {_object, static_cast<T*>(const_cast<void*>(_given))};
        if (_object && *_type != typeid(T)) throwNotA(typeid(T));
        return std::static_pointer_cast<T>(_object);
    }

    /// The object's own text form, or else the name of its class.
    std::string ToString() const { return _object ? _toText(_given) : std::string(); }

private:
    template <class T>
    static std::string textOf(const T& object) {
        if constexpr (requires { object.ToString(); })
            return object.ToString();
        else if constexpr (std::is_same_v<T, std::string>)
            return object;
        else
            return core::typeName(typeid(object));
    }

    [[noreturn]] void throwNotA(const std::type_info& wanted) const;

    std::shared_ptr<void> _object;
    const std::type_info* _type = &typeid(void);
    const void* _given = nullptr;
    const std::type_info* _givenType = &typeid(void);
    std::string (*_toText)(const void* given) = nullptr;
};

using ListElements = std::vector<ListElement>;

/// From any range of shared pointers.
template <class Range>
ListElements toListElements(const Range& objects) {
    return {std::begin(objects), std::end(objects)};
}

}  // namespace kav::ui::utils::components
