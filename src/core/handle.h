#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace core {

/// Empty from the start, or tells whether a Tracked object is still there.
using Life = std::weak_ptr<const void>;

/// An object that handles, listeners and tweens can refer to without owning it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life life() const { return _life; }

protected:
    ~Tracked() = default;

    /// Empties every handle now, ahead of the destructor.
    void endLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void throwEmptyHandle();

/// A reference that empties when its target goes, and throws NullReferenceError when used empty.
/// T may be incomplete where the handle is declared, and may be an interface of a Tracked class.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    Handle(U& target) requires std::convertible_to<U*, T*> : _target(&target), _life(target.life()) {}

    template <std::derived_from<Tracked> U>
    Handle(U* target) requires std::convertible_to<U*, T*> : _target(target), _life(target ? target->life() : Life()) {}

    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*> : _target(other.get()), _life(other.life()) {}

    /// The target, or null.
    T* get() const { return _life.expired() ? nullptr : _target; }
    const Life& life() const { return _life; }

    T& operator*() const {
        if (_life.expired()) throwEmptyHandle();
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return !_life.expired(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace core
