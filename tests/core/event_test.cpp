/*
 * Tests how an event keeps and calls its listeners: which one a removal takes, what a raise does
 * when the list changes under it, who owns a receiver, and whether changes from several threads
 * all count. Receivers append to a string as they are called, so one comparison covers both the
 * calls made and their order.
 */
#include "core/event.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/errors.h"

namespace core {
namespace {

struct Receiver {
    void first(int value) { heard += "first" + std::to_string(value) + " "; }
    void second(int) { heard += "second "; }
    // Takes no value, to show that a listener may ignore what the event passes.
    void bare() { heard += "bare "; }

    std::string heard;
};

TEST(Event, RemovesTheLatestListenerOfThatReceiverAndOperation) {
    Event<int> event;
    Receiver receiver;
    Receiver other;
    event.add(&receiver, &Receiver::first);
    event.add(&receiver, &Receiver::second);
    event.add(&receiver, &Receiver::first);
    event.add(&receiver, &Receiver::bare);

    event.remove(&other, &Receiver::second);
    // Takes the later of the two entries for first, so the remaining one still comes before
    // second. Taking the earlier would give "second first7 bare".
    event.remove(&receiver, &Receiver::first);
    event.raise(7);
    EXPECT_EQ(receiver.heard, "first7 second bare ");
}

TEST(Event, ARaiseCallsTheListenersItBeganWithUntilOneThrows) {
    auto event = std::make_unique<Event<int>>();
    Receiver receiver;
    // Changes the list and then destroys the event during its own raise. The raise has to work on
    // a list it holds itself: first is still called although removed, and bare is not.
    event->add([&] {
        event->remove(&receiver, &Receiver::first);
        event->add(&receiver, &Receiver::bare);
        event.reset();
    });
    event->add(&receiver, &Receiver::first);
    event->add([] { throw Error("enough"); });
    event->add(&receiver, &Receiver::second);

    EXPECT_THROW(event->raise(1), Error);
    EXPECT_EQ(receiver.heard, "first1 ");
}

TEST(Event, KeepsASharedReceiverAndSkipsAWeakOneThatHasGone) {
    Event<int> event;
    auto kept = std::make_shared<Receiver>();
    auto dropped = std::make_shared<Receiver>();
    const std::weak_ptr<Receiver> watched = kept;
    // The event becomes the only owner, so the receiver lives exactly as long as its entry.
    event.add(std::move(kept), &Receiver::bare);
    event.add(std::weak_ptr(dropped), [] { FAIL(); });
    dropped.reset();

    event.raise(0);
    EXPECT_EQ(watched.lock()->heard, "bare ");
    event.removeAll(watched.lock().get());
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(event.hasListeners());
}

TEST(Event, LosesNoChangeMadeFromSeveralThreads) {
    Event<int> event;
    std::vector<Receiver> receivers(4);
    {
        // The inner block joins all threads at its end, before the raise. Each receiver is added
        // 200 times and removed 199 times, so one call must remain.
        std::vector<std::jthread> threads;
        for (Receiver& receiver : receivers) {
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i) event.add(&receiver, &Receiver::bare);
                for (int i = 0; i < 199; ++i) event.remove(&receiver, &Receiver::bare);
            });
        }
    }
    event.raise(0);
    for (const Receiver& receiver : receivers) EXPECT_EQ(receiver.heard, "bare ");
}

}  // namespace
}  // namespace core
