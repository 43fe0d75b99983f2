#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/handle.h"

namespace core {

namespace detail {

/// What makes two listeners equal: the receiver and the operation.
struct ListenerId {
    const void* receiver = nullptr;
    const void* operationType = nullptr;
    std::array<char, 2 * sizeof(void*)> operationValue{};

    bool operator==(const ListenerId&) const = default;

    template <class Operation>
    static ListenerId of(const void* receiver, const Operation& operation) {
        ListenerId id{receiver, &tag<Operation>};
        if constexpr (std::is_scalar_v<Operation>) std::memcpy(id.operationValue.data(), &operation, sizeof operation);
        return id;
    }

    template <class>
    static inline char tag = 0;
};

struct Listener {
    virtual ~Listener() = default;

    ListenerId id;
    bool mortal = false;  ///< Whether `life` decides if the listener is called.
    Life life;
    std::shared_ptr<const void> keptReceiver;
};

/// The part of an event that does not depend on its arguments: an immutable list, replaced atomically.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    bool hasListeners() const;
    /// Takes out every listener of that receiver.
    void removeAll(const void* receiver);
    void clear();

protected:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

    /// Takes ownership of `listener`.
    void append(Listener* listener);
    void removeLast(const ListenerId& id);
    /// Calls `call(listener, arguments)` for each listener there is now whose receiver is still alive.
    void forEach(void (*call)(Listener&, void*), void* arguments) const;

private:
    Snapshot snapshot() const;
    template <class Edit>
    void replace(Edit edit);

    Snapshot _listeners;
};

}  // namespace detail

/// A multicast event. Listeners run in the order they were added, on the raising thread; a raise calls the listeners
/// there were when it began, and ends at the first that throws. Listeners may be changed from any thread.
///
///     panels.openPanelChanged.add(this, &Toolbar::panelsService_onOpenPanelChanged);
///     button.clicked.add(this, [this] { close(); });
///
/// An operation is a member function of the receiver or any callable, and takes all the arguments or none.
/// Listeners are equal when receiver and operation are; a lambda equals the copies of the same lambda expression.
template <class... Args>
class Event : public detail::ListenerList {
public:
    /// A Tracked receiver (every component is one) is skipped once it has gone. Any other must outlive the listener.
    template <class Receiver, class Operation>
    void add(Receiver* receiver, Operation operation) {
        auto* listener = new Bound<Receiver, Operation>(receiver, std::move(operation));
        if constexpr (std::is_base_of_v<Tracked, Receiver>) {
            listener->mortal = true;
            listener->life = receiver->life();
        }
        append(listener);
    }

    /// The listener keeps its receiver alive.
    template <class Receiver, class Operation>
    void add(std::shared_ptr<Receiver> receiver, Operation operation) {
        auto* listener = new Bound<Receiver, Operation>(receiver.get(), std::move(operation));
        listener->keptReceiver = std::move(receiver);
        append(listener);
    }

    /// The listener is skipped once its receiver has gone, and holds it during a call.
    template <class Receiver, class Operation>
    void add(const std::weak_ptr<Receiver>& receiver, Operation operation) {
        auto* listener = new Bound<Receiver, Operation>(receiver.lock().get(), std::move(operation));
        listener->mortal = true;
        listener->life = receiver;
        append(listener);
    }

    template <class Operation>
    void add(Operation operation) {
        append(new Bound<void, Operation>(nullptr, std::move(operation)));
    }

    /// Takes out the most recently added equal listener, if there is one.
    template <class Operation>
    void remove(const void* receiver, Operation operation) {
        removeLast(detail::ListenerId::of(receiver, operation));
    }

    template <class Operation>
    void remove(Operation operation) {
        remove(nullptr, std::move(operation));
    }

    /// A listener may destroy the event.
    void raise(Args... args) const {
        auto deliver = [&](detail::Listener& listener) { static_cast<Callable&>(listener).call(args...); };
        forEach([](detail::Listener& listener, void* to) { (*static_cast<decltype(deliver)*>(to))(listener); },
                &deliver);
    }

private:
    struct Callable : detail::Listener {
        virtual void call(Args&... args) = 0;
    };

    template <class Receiver, class Operation>
    struct Bound final : Callable {
        Bound(Receiver* to, Operation what) : receiver(to), operation(std::move(what)) {
            this->id = detail::ListenerId::of(receiver, operation);
        }

        void call([[maybe_unused]] Args&... args) override {
            if constexpr (!std::is_member_function_pointer_v<Operation>) {
                if constexpr (std::is_invocable_v<Operation&, Args&...>)
                    operation(args...);
                else
                    operation();
            } else if constexpr (std::is_invocable_v<Operation, Receiver*, Args&...>) {
                (receiver->*operation)(args...);
            } else {
                (receiver->*operation)();
            }
        }

        Receiver* receiver;
        Operation operation;
    };
};

}  // namespace core
