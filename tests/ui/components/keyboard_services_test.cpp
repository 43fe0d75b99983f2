/*
 * Types into the two keyboard services, one fed by the physical keyboard and one by the system's,
 * and checks the exact sequence of events they raise. Both are handled through the common
 * KeyboardService interface, with their four events written as words into one list. Calling
 * heard() empties that list, so an expectation covers just the steps since the one before.
 */
#include <gmock/gmock.h>

#include "core/text.h"
#include "engine/touch/system_keyboard.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"
#include "ui/components/keyboard/polled_keyboard_services.h"

namespace kav::services::virtualKeyboard {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class KeyboardServices : public support::EngineTest {
protected:
    KeyboardServices() {
        // The engine is restarted with a system keyboard in its platform before a test adds a
        // service; the tests of MobileKeyboardService depend on it.
        restart([](Platform& platform) { platform.systemKeyboard = std::make_shared<TextInputKeyboard>(); });
    }

    template <class Service>
    KeyboardService& watched() {
        KeyboardService& service = root().addChild().add<Service>();
        service.textChanged.add([this](const std::string& text) { _heard.push_back("text " + text); });
        service.newCharTyped.add([this](char32_t c) { _heard.push_back("typed " + core::encodeUtf8({&c, 1})); });
        service.opened.add([this] { _heard.emplace_back("opened"); });
        service.dismissed.add([this] { _heard.emplace_back("dismissed"); });
        return service;
    }

    /// Since the last call.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    Hand hand = support::makeHand();

private:
    std::vector<std::string> _heard;
};

// Characters count only between start() and the dismissal: the `x` before and the `c` after go
// unheard, and the text given to start() is not echoed.
TEST_F(KeyboardServices, ThePhysicalOneReportsEachCharacterAndTheTextOnceAFrame) {
    KeyboardService& keyboard = watched<StandardKeyboardService>();
    hand.type("x");
    keyboard.start("é");
    EXPECT_THAT(heard(), IsEmpty());

    input().feedText("aß\b");
    runFrames();
    // Three characters in one frame give three typed events but one text: the backspace has
    // already taken the ß away again, which leaves "éa".
    EXPECT_THAT(heard(), ElementsAre("typed a", "typed ß", "typed \b", "text éa"));

    keyboard.reset("");
    hand.type("\b\nb");
    // The reset reports its text at once. A backspace on an empty text and a line break are still
    // reported as typed, though neither shows in the text.
    EXPECT_THAT(heard(), ElementsAre("text ", "typed \b", "typed \n", "typed b", "text b"));

    hand.key(Key::Escape);
    hand.type("c");
    EXPECT_THAT(heard(), ElementsAre("dismissed"));
}

TEST_F(KeyboardServices, TheSystemsKeepsTheTextWhenDoneAndRestoresItWhenCancelled) {
    KeyboardService& keyboard = watched<MobileKeyboardService>();
    keyboard.start("a");
    hand.type("b\nc");
    // The line break confirms: the text stays "ab", the keyboard is dismissed and the `c` behind
    // it is lost.
    EXPECT_THAT(heard(), ElementsAre("opened", "text ab", "dismissed"));

    keyboard.start("a");
    hand.type("b");
    hand.key(Key::Escape);
    EXPECT_THAT(heard(), ElementsAre("opened", "text ab", "text a", "dismissed"));
    EXPECT_EQ(platform().systemKeyboard->status(), SystemKeyboard::Status::Closed);
}

TEST_F(KeyboardServices, TheSystemsGoesOnFromAResetAndEndsSilently) {
    KeyboardService& keyboard = watched<MobileKeyboardService>();
    keyboard.start("old");
    keyboard.reset("new");
    hand.type("s");
    hand.key(Key::Escape);
    // The second "text new" is the cancellation, which goes back to the text of the reset and not
    // to the "old" of the start.
    EXPECT_THAT(heard(), ElementsAre("opened", "text new", "text news", "text new", "dismissed"));

    keyboard.start("");
    // Unlike Escape, end() raises no dismissed event, and what is typed later is not heard.
    keyboard.end();
    hand.type("a");
    EXPECT_THAT(heard(), ElementsAre("opened"));
}

}  // namespace
}  // namespace kav::services::virtualKeyboard
