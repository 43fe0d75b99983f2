/*
 * Feeds raw pointer, key, text and wheel events and checks how they are dealt out to frames, then
 * types into a system keyboard. Events fed in one go wait in a queue, and running a frame releases
 * the next portion.
 */
#include "engine/touch/input.h"

#include <gmock/gmock.h>

#include "engine/touch/system_keyboard.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"

namespace engine {
namespace {

using InputTest = support::EngineTest;
using Phase = PointerPhase;

TEST_F(InputTest, ABurstIsSpreadOverFramesWithoutLosingAClick) {
    // An end without a beginning is dropped. The click that follows ends at a new place, so the
    // move before it is reported at 4 instead of 3. The last move happens with no button down, so
    // it changes only the mouse position.
    input().feedPointer(MOUSE_POINTER, Phase::Ended, {1, 1});
    input().feedPointer(MOUSE_POINTER, Phase::Began, {2, 2});
    input().feedPointer(MOUSE_POINTER, Phase::Moved, {3, 3});
    input().feedPointer(MOUSE_POINTER, Phase::Ended, {4, 4});
    input().feedPointer(MOUSE_POINTER, Phase::Began, {4, 4});
    input().feedPointer(MOUSE_POINTER, Phase::Ended, {4, 4});
    input().feedPointer(MOUSE_POINTER, Phase::Moved, {5, 5});

    std::vector<std::pair<Phase, float>> seen;
    while (input().hasPending()) {
        runFrames();
        ASSERT_LE(input().pointerChanges().size(), 1U);
        for (const PointerChange& change : input().pointerChanges()) seen.emplace_back(change.phase, change.position.x);
    }
    const decltype(seen) expected{
        {Phase::Began, 2}, {Phase::Moved, 4}, {Phase::Ended, 4}, {Phase::Began, 4}, {Phase::Ended, 4}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(input().mousePosition(), Vector2(5, 5));
}

TEST_F(InputTest, KeysKeepTheirOrderAndLastOneFrame) {
    input().feedKey(keyOf('b'));
    input().feedText("b");
    input().feedWheel(1);
    input().feedWheel(2);
    // Enter has to wait for the frame after "b", where it also arrives as typed "\n". Both wheel
    // turns fall into the first frame and add up: (1 + 2) * 0.1 = 0.3.
    input().feedKey(Key::Enter);

    runFrames();
    EXPECT_TRUE(input().keyDown(keyOf('b')));
    EXPECT_EQ(input().typedText(), "b");
    EXPECT_FLOAT_EQ(input().wheelAxis(), 0.3f);
    runFrames();
    EXPECT_FALSE(input().keyDown(keyOf('b')));
    EXPECT_EQ(input().typedText(), "\n");
    EXPECT_EQ(input().wheelAxis(), 0);
}

TEST_F(InputTest, TheSystemKeyboardEditsByCharacterWhileItIsOpen) {
    Hand hand = support::makeHand();
    TextInputKeyboard keyboard;
    keyboard.open("Ipê");
    // Backspace removes the whole "ê", although it takes two bytes in UTF-8. The newline finishes
    // the input, so "late" is ignored.
    hand.type("\bé!\nlate");
    EXPECT_EQ(keyboard.text(), "Ipé!");
    EXPECT_EQ(keyboard.status(), SystemKeyboard::Status::Done);

    keyboard.open("");
    // Backspace on an empty text does nothing, and cancelling keeps what was typed.
    hand.type("\ba");
    hand.key(Key::Escape);
    EXPECT_EQ(keyboard.text(), "a");
    EXPECT_EQ(keyboard.status(), SystemKeyboard::Status::Cancelled);
}

}  // namespace
}  // namespace engine
