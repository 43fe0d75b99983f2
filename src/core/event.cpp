/*
 * Keeps an event's listeners in an immutable list that each change replaces with an edited copy. A
 * raise walks a snapshot without the lock, so a listener may change or destroy the event
 * meanwhile.
 */
#include "core/event.h"

#include <algorithm>
#include <mutex>

namespace core::detail {

namespace {

// Held only to copy or swap one pointer, so all events can share it.
constinit std::mutex listPointers;

bool hasGone(const std::shared_ptr<Listener>& listener) {
    return listener->mortal && listener->life.expired();
}

}  // namespace

ListenerList::~ListenerList() = default;

ListenerList::Snapshot ListenerList::snapshot() const {
    const std::lock_guard lock(listPointers);
    return _listeners;
}

template <class Edit>
void ListenerList::replace(Edit edit) {
    using List = std::remove_const_t<Snapshot::element_type>;
    // Repeats when another thread has replaced the list in between, so edit may run more than once
    // and must not use up what it captures. Holding before also keeps its address from being
    // reused, which the pointer comparison depends on.
    for (;;) {
        const Snapshot before = snapshot();
        List listeners = before ? *before : List();
        std::erase_if(listeners, hasGone);
        edit(listeners);
        Snapshot after = listeners.empty() ? nullptr : std::make_shared<const List>(std::move(listeners));

        const std::lock_guard lock(listPointers);
        if (_listeners == before) {
            // The old list ends up in after, which outlives the lock, so no listener's destructor
            // runs under the shared mutex.
            _listeners.swap(after);
            return;
        }
    }
}

bool ListenerList::hasListeners() const {
    const Snapshot listeners = snapshot();
    return listeners && !std::all_of(listeners->begin(), listeners->end(), hasGone);
}

void ListenerList::append(Listener* listener) {
    const std::shared_ptr<Listener> owned(listener);
    replace([&](auto& listeners) { listeners.push_back(owned); });
}

void ListenerList::removeLast(const ListenerId& id) {
    replace([&](auto& listeners) {
        const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](auto& l) { return l->id == id; });
        // base() lies one past the match: in [a, b, a] the last a gives 3, and prev leads back to
        // index 2.
        if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    });
}

void ListenerList::removeAll(const void* receiver) {
    replace([&](auto& listeners) { std::erase_if(listeners, [&](auto& l) { return l->id.receiver == receiver; }); });
}

void ListenerList::clear() {
    replace([](auto& listeners) { listeners.clear(); });
}

void ListenerList::forEach(void (*call)(Listener&, void*), void* arguments) const {
    const Snapshot listeners = snapshot();
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        const auto held = listener->life.lock();
        // A listener that is not mortal has an empty life, so a failed lock does not rule it out.
        if (held || !listener->mortal) call(*listener, arguments);
    }
}

}  // namespace core::detail
