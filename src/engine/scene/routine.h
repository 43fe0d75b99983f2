#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine can `co_await`.
struct [[nodiscard]] Wait {
    enum class Until { Time, EndOfFrame };

    Until until = Until::Time;
    float seconds = 0;
};

inline Wait nextFrame() {
    return {};
}

/// After this frame is drawn; when that moment has come already, after the next.
inline Wait endOfFrame() {
    return {Wait::Until::EndOfFrame};
}

/// Game time, and at least until the next frame.
inline Wait seconds(float duration) {
    return {Wait::Until::Time, duration};
}

/// Work spread over frames: a coroutine that does nothing until it is handed to `Component::startRoutine`.
/// Its parameters live in the routine, a lambda's captures do not: pass what it needs by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    /// Runs to the next `co_await` and returns what it waits for; null at the end. Its exception comes out here.
    const Wait* step() {
        _coroutine.resume();
        if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
        return _coroutine.done() ? nullptr : &_coroutine.promise().wait;
    }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

}  // namespace engine
