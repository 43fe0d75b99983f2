/*
 * Types into a text field by way of the on-screen keyboard, with taps on its keys, held fingers
 * and a physical keyboard, and checks the text, the caret, the keyboard's size and the ways an
 * edition ends. The fixture builds two fields, gives both the same keyboard service and starts
 * editing the first, so a test begins with the keyboard fully in. Key taps go by where a key is on
 * the screen, so the slide has to be over before tapping.
 */
#include "recipes/widgets/text_entry.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "recipes/widgets/on_screen_keyboard.h"
#include "ui/components/canvas_test.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::recipes {
namespace {

using namespace engine;
using namespace ui::utils::components::textField;
using namespace ui::utils::components::virtualKeyboard;
using support::centerOf;

/// Two fields that share the on-screen keyboard, the first of them, at the top of the screen, being edited.
class TextEntryTest : public support::CanvasTest {
protected:
    static constexpr double SLIDE = 0.4;

    TextEntryTest() {
        root().add<ui::utils::i18n::LocalizationManager>("");
        build([this] {
            field = textEntry(canvas(), "field", "search.placeholder").field;
            field->rect().setAnchoring(pinned({0.5f, 1}, {200, 44}));
            other = fieldAt({200, 300});
            keyboard = onScreenKeyboard(canvas()).keyboard;
        });
        for (const auto& each : {field, other}) each->setup(lend<KeyboardService>(*keyboard));
        field->focusLost.add([this] { ++focusLosses; });
        edit();
    }

    // Passes the field its own text, so that starting again keeps what was typed. It then runs
    // long enough for the keyboard to finish sliding in.
    void edit() {
        field->startEdition(field->text());
        runSeconds(SLIDE);
    }

    /// A part of the edited field, or else of the keyboard.
    SceneObject& part(std::string_view name) {
        if (SceneObject* own = field->object().findDescendant(name)) return *own;
        return core::required(canvas().findDescendant(name), "The part");
    }
    Rect areaOf(std::string_view name) { return ui::utils::EngineUIHelper::getScreenRect(part(name).rect()); }
    std::string labelOf(std::string_view key) { return part(key).findInChildren<Text>()->text(); }

    /// "^" stands for Shift.
    void tapKeys(std::string_view keys) {
        for (const char key : keys) support::tap(part(key == '^' ? SHIFT : std::string(1, key)));
    }

    const std::string SHIFT = ShiftVKey().ToString();
    Handle<TextField> field;
    Handle<TextField> other;
    Handle<VirtualKeyboard> keyboard;
    Hand hand = support::makeHand();
    int focusLosses = 0;  ///< Of the first field.

private:
    TextField& fieldAt(Vector2 position) {
        const TextEntry entry = textEntry(canvas(), "field", "placeholder");
        entry.root.rect().setAnchoring({.anchoredPosition = position, .sizeDelta = {300, 44}});
        return entry.field;
    }
};

TEST_F(TextEntryTest, ShiftHoldsForOneLetterOrUntilItsThirdPress) {
    tapKeys("^");
    EXPECT_EQ(labelOf("q"), "Q");
    // Keys typed on the physical keyboard pass through as they are and do not use up the pending
    // Shift, which is still there for the "a" that follows.
    hand.type("z7");
    tapKeys("ab");
    EXPECT_EQ(labelOf("q"), "q");

    // Two presses lock Shift: "c" and "d" become capitals, the digit stays as it is and does not
    // end the lock. The third press, on the next line but one, releases it.
    tapKeys("^^c1d");
    EXPECT_EQ(labelOf("q"), "Q");
    tapKeys("^ e");
    EXPECT_EQ(field->text(), "z7AbC1D e");
}

TEST_F(TextEntryTest, ShiftSparesPhysicalKeys) {
    // The reference is kept throughout, so the key must change the text of its existing label and
    // not swap the label for another.
    const Text& label = *part("q").findInChildren<Text>();
    tapKeys("^");
    EXPECT_EQ(label.text(), "Q");
    hand.type("x");
    tapKeys("ab");
    EXPECT_EQ(label.text(), "q");
    tapKeys("^^cd^e");
    EXPECT_EQ(field->text(), "xAbCDe");
}

TEST_F(TextEntryTest, AHeldKeyRepeatsUntilTheFingerLeavesIt) {
    hand.press(centerOf(part("a")));
    // The press types the first letter at once. No repeat has come by 0.45 s, but three more have
    // by 0.67 s.
    hand.hold(0.45f);
    EXPECT_EQ(field->text(), "a");
    hand.hold(0.22f);
    EXPECT_EQ(field->text(), "aaaa");

    // Leaving the key ends the repeat for good, and the key now under the finger does not start
    // typing.
    hand.moveTo(centerOf(part("p")));
    hand.hold(1);
    EXPECT_EQ(field->text(), "aaaa");
}

TEST_F(TextEntryTest, AHeldKeyStopsWhenTheFingerLeavesItOrTheKeyboardGoes) {
    hand.press(centerOf(part("a")));
    hand.hold(0.45f);
    EXPECT_EQ(field->text(), "a");
    hand.hold(0.15f);
    hand.moveTo(centerOf(part("f")));
    hand.hold(1);
    hand.release();
    EXPECT_EQ(field->text(), "aaa");

    hand.press(centerOf(part("b")));
    // The edition ends with the finger still down. The 0.4 s hold must add nothing to the one "b"
    // typed by the press, neither now nor when the next edition begins.
    field->endEdition();
    hand.hold(0.4f);
    hand.release();
    edit();
    EXPECT_EQ(field->text(), "aaab");
}

TEST_F(TextEntryTest, APressOnTheHeelsOfAnotherIsNotTyped) {
    support::touch(PointerPhase::Began, centerOf(part("a")), 0);
    // A second finger comes down with no frame in between, and its press is dropped.
    support::touch(PointerPhase::Began, centerOf(part("b")), 1);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(TextEntryTest, EnterATouchOutsideAndTheCloseKeyEachEndTheEdition) {
    tapKeys("a");
    support::tap(field->object());
    // Two units inside the keyboard's corner, beside the keys, still counts as the keyboard and
    // must not end the edition.
    support::tap(areaOf("virtual keyboard").min() + Vector2(2));
    EXPECT_TRUE(field->isEditing());

    // The points are worked out once, before the first round, while the keyboard is in place.
    // Later they would be read from a keyboard that has slid away.
    for (const Vector2 point : {centerOf(part("Enter")), Vector2(5, 500), centerOf(part("close keyboard button"))}) {
        // Checked at the start of each round, so neither Enter nor the touch outside may count as
        // a loss of focus. Only the close key, which comes last, brings the count to 1.
        EXPECT_EQ(focusLosses, 0);
        edit();
        support::tap(point);
        runSeconds(SLIDE);
        EXPECT_FALSE(field->isEditing());
        EXPECT_FALSE(keyboard->object().activeSelf());
    }
    EXPECT_EQ(focusLosses, 1);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(TextEntryTest, OnlyADismissalLosesTheFocusOfEveryField) {
    int losses = 0;
    for (const auto& each : {field, other}) each->focusLost.add([&] { ++losses; });
    support::tap(field->object());
    tapKeys("a");
    EXPECT_TRUE(field->isEditing());
    support::tap(Vector2(10, 400));
    EXPECT_FALSE(field->isEditing());

    // While the keyboard is still on its way out.
    edit();
    tapKeys("b");
    support::tap(part("Enter"));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(losses, 0);

    edit();
    support::tap(part("close keyboard button"));
    runSeconds(0.5);
    EXPECT_FALSE(field->isEditing() || keyboard->object().activeSelf());
    // The close key tells both fields that share the keyboard, including the one that was not
    // being edited.
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextEntryTest, AnEditionDuringTheSlideOutBringsTheKeyboardBack) {
    field->endEdition();
    runFrames(5);
    // Ending an edition that is already over, in the middle of the slide, must do no harm to the
    // start that follows.
    field->endEdition();
    edit();
    EXPECT_TRUE(keyboard->object().activeSelf());
    EXPECT_EQ(areaOf("virtual keyboard").y, 0);
}

TEST_F(TextEntryTest, TheKeyboardGoesOnFromATextThatWasSetOrCleared) {
    // An edition is already running, so the text given here is not taken over.
    field->startEdition("ignored");
    tapKeys("a");
    EXPECT_EQ(field->text(), "a");

    field->setText("café");
    // In UTF-8 "é" takes two bytes, and one Backspace must remove both of them.
    support::tap(part("Backspace"));
    EXPECT_EQ(field->text(), "caf");

    support::tap(part("clear button"));
    EXPECT_FALSE(part("clear button").activeSelf());
    tapKeys("b");
    EXPECT_EQ(field->text(), "b");
}

TEST_F(TextEntryTest, ClearingAFieldEmptiesThatFieldAloneAndTheEditionGoesOn) {
    other->setText("Lisbon");
    tapKeys("a");
    // Both fields use one keyboard, so a reset of the idle field must not wipe what the keyboard
    // holds for the edited one: "b" still lands after "a".
    other->reset();
    tapKeys("b");
    EXPECT_EQ(other->text(), "");
    EXPECT_EQ(field->text(), "ab");

    support::tap(part("clear button"));
    tapKeys("c");
    EXPECT_EQ(field->text(), "c");
}

TEST_F(TextEntryTest, TheCaretFollowsSpacesAndStaysInViewAfterALongText) {
    tapKeys("a");
    const float afterLetter = areaOf("caret").x;
    EXPECT_GT(afterLetter, areaOf("window").x);
    tapKeys("  ");
    // Trailing spaces must count towards the caret's place, at about 4.2 units each.
    EXPECT_NEAR(areaOf("caret").x - afterLetter, 2 * 4.2, 1);

    field->setText(std::string(80, 'w'));
    runFrames(2);
    // Eighty letters are wider than the window, so the text scrolls until the caret's right edge
    // meets the window's.
    EXPECT_NEAR(areaOf("caret").max().x, areaOf("window").max().x, 0.1);
}

TEST_F(TextEntryTest, TheKeyboardIsSeventeenCentimetresWideOrAsWideAsTheScreen) {
    const auto width = [this] { return screenRectOf(keyboard->rect()).width; };
    // Seventeen centimetres turned into pixels by way of inches: at 254 dots an inch, 17 / 2.54 *
    // 254 = 1700. Where the screen is narrower, its own width is the limit.
    EXPECT_NEAR(width(), 17 / 2.54 * screen().dpi, 1);
    engine().setScreen({500, 800, screen().dpi});
    runFrames(3);
    EXPECT_NEAR(width(), 500, 1);
}

TEST_F(TextEntryTest, TheKeyboardHasItsPhysicalWidthOrTheScreensAndHoldsItsKeys) {
    // At 420 dots an inch the physical width would be 2811 pixels, more than either of the last
    // two screens has, so they give 1920 and 1080.
    const std::pair<Screen, float> cases[] = {
        {{1920, 1080, 254}, 1700}, {{1920, 1080, 420}, 1920}, {{1080, 1920, 420}, 1080}};
    for (const auto& [screen, width] : cases) {
        engine().setScreen(screen);
        runFrames(3);
        const Rect whole = areaOf("virtual keyboard");
        EXPECT_NEAR(whole.width, width, 1);
        EXPECT_LT(whole.max().y, static_cast<float>(screen.height) / 2);
        field->reset();
        // Taps at the keys' present places, so a key that ended up outside the resized keyboard or
        // under another would spoil the text.
        tapKeys("qp;170-");
        EXPECT_EQ(field->text(), "qp;170-");
    }
}

}  // namespace
}  // namespace kav::recipes
