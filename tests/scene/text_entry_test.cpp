/*
 * Checks typing, Shift, key repeat, the caret, the keyboard's size and the end of an edition on a
 * single text field joined to the on-screen keyboard. SetUp builds both, links them and begins an
 * edition, so a test starts with the keyboard in place. Taps and touches are aimed at the present
 * screen position of a named part, and the results are read from the field's text, the key labels
 * and the count of lost focuses.
 */
#include "scene/widgets/text_entry.h"

#include <gmock/gmock.h>

#include "scene/widgets/on_screen_keyboard.h"
#include "ui/components/canvas_test.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::scene {
namespace {

using support::centerOf;
using ui::utils::components::textField::TextField;
using ui::utils::components::virtualKeyboard::VirtualKeyboard;

/// A text field that is being edited on the on-screen keyboard.
class Typing : public support::CanvasTest {
protected:
    static constexpr double SLIDE = 0.4;

    void SetUp() override {
        root().addChild().add<ui::utils::i18n::LocalizationManager>("");
        build([this] {
            field = textEntry(canvas(), "field", "search.placeholder").field;
            field->rect().setAnchoring(pinned({0.5f, 1}, {200, 44}));
            keyboard = onScreenKeyboard(canvas()).keyboard;
        });
        field->setup(lend(*keyboard));
        field->focusLost.add([this] { ++focusLosses; });
        edit();
    }

    // Starting from the field's present text keeps it unchanged; the wait lets the slide finish,
    // so that keys are tapped where they come to rest.
    void edit() {
        field->startEdition(field->text());
        runSeconds(SLIDE);
    }

    // Searches the whole canvas, which works because there is one field here and its part names do
    // not compete with a second one's.
    SceneObject& part(const std::string& name) { return core::required(canvas().findDescendant(name), "The part"); }
    Rect areaOf(const std::string& name) { return ui::utils::EngineUIHelper::getScreenRect(part(name).rect()); }
    std::string labelOf(const std::string& key) { return part(key).findInChildren<Text>()->text(); }

    /// "^" stands for Shift.
    void tapKeys(std::string_view keys) {
        for (const char key : keys)
            support::tap(part(key == '^' ? "kav.ui.utils.components.virtualKeyboard.ShiftVKey" : std::string(1, key)));
    }

    Handle<TextField> field;
    Handle<VirtualKeyboard> keyboard;
    Hand hand = support::makeHand();
    int focusLosses = 0;
};

TEST_F(Typing, ShiftHoldsForOneLetterOrUntilItsThirdPress) {
    tapKeys("^");
    EXPECT_EQ(labelOf("q"), "Q");
    hand.type("z7");
    // Shift outlasts the physical "z7" and is spent on the "a", so "b" is small again.
    tapKeys("ab");
    EXPECT_EQ(labelOf("q"), "q");

    tapKeys("^^c1d");
    EXPECT_EQ(labelOf("q"), "Q");
    // This is the third press after the two that locked Shift, so the "e" comes out small.
    tapKeys("^ e");
    EXPECT_EQ(field->text(), "z7AbC1D e");
}

TEST_F(Typing, AHeldKeyRepeatsUntilTheFingerLeavesIt) {
    hand.press(centerOf(part("a")));
    hand.hold(0.45f);
    EXPECT_EQ(field->text(), "a");
    // Up to 0.45 s there is only the letter from the press itself; by 0.67 s three repeats have
    // followed.
    hand.hold(0.22f);
    EXPECT_EQ(field->text(), "aaaa");

    hand.moveTo(centerOf(part("p")));
    hand.hold(1);
    EXPECT_EQ(field->text(), "aaaa");
}

TEST_F(Typing, APressOnTheHeelsOfAnotherIsNotTyped) {
    support::touch(PointerPhase::Began, centerOf(part("a")), 0);
    // The other finger lands in the same frame, so its key is not typed.
    support::touch(PointerPhase::Began, centerOf(part("b")), 1);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(Typing, EnterATouchOutsideAndTheCloseKeyEachEndTheEdition) {
    tapKeys("a");
    support::tap(field->object());
    support::tap(areaOf("virtual keyboard").min() + Vector2(2));
    EXPECT_TRUE(field->isEditing());

    // All three points are fixed before the loop, while the keyboard is still in place to be
    // measured.
    for (const Vector2 point : {centerOf(part("Enter")), Vector2(5, 500), centerOf(part("close keyboard button"))}) {
        EXPECT_EQ(focusLosses, 0);
        edit();
        support::tap(point);
        runSeconds(SLIDE);
        EXPECT_FALSE(field->isEditing());
        EXPECT_FALSE(keyboard->object().activeSelf());
    }
    // The loop found 0 at the start of each round, so the one loss comes from the close key in the
    // last.
    EXPECT_EQ(focusLosses, 1);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(Typing, AnEditionDuringTheSlideOutBringsTheKeyboardBack) {
    field->endEdition();
    runFrames(5);
    // A second end during the slide must change nothing: the edition that follows still brings the
    // keyboard fully back, with its lower edge at 0.
    field->endEdition();
    edit();
    EXPECT_TRUE(keyboard->object().activeSelf());
    EXPECT_EQ(areaOf("virtual keyboard").y, 0);
}

TEST_F(Typing, TheKeyboardGoesOnFromATextThatWasSetOrCleared) {
    // The text offered here is dropped because an edition is already under way.
    field->startEdition("ignored");
    tapKeys("a");
    EXPECT_EQ(field->text(), "a");

    field->setText("café");
    // One Backspace takes a whole character, though "é" is two bytes in UTF-8.
    support::tap(part("Backspace"));
    EXPECT_EQ(field->text(), "caf");

    support::tap(part("clear button"));
    EXPECT_FALSE(part("clear button").activeSelf());
    tapKeys("b");
    EXPECT_EQ(field->text(), "b");
}

TEST_F(Typing, TheCaretFollowsSpacesAndStaysInViewAfterALongText) {
    tapKeys("a");
    const float afterLetter = areaOf("caret").x;
    EXPECT_GT(afterLetter, areaOf("window").x);
    tapKeys("  ");
    // Two spaces move the caret on by their own width, although no visible letter follows them.
    EXPECT_NEAR(areaOf("caret").x - afterLetter, 2 * 4.2, 1);

    field->setText(std::string(80, 'w'));
    runFrames(2);
    // The long text overflows the window, and the caret must stay against its right edge, not run
    // out of view.
    EXPECT_NEAR(areaOf("caret").max().x, areaOf("window").max().x, 0.1);
}

TEST_F(Typing, TheKeyboardHasItsPhysicalWidthOrTheScreensAndHoldsItsKeys) {
    const std::pair<Screen, float> cases[] = {
        {{1920, 1080, 254}, 1700}, {{1920, 1080, 420}, 1920}, {{1080, 1920, 420}, 1080}};
    for (const auto& [screen, width] : cases) {
        engine().setScreen(screen);
        runFrames(3);
        const Rect whole = areaOf("virtual keyboard");
        EXPECT_NEAR(whole.width, width, 1);
        EXPECT_LT(whole.max().y, static_cast<float>(screen.height) / 2);
        // Empties the field between screens without ending the edition, so the keys tapped next
        // give the whole text.
        field->reset();
        tapKeys("qp;170-");
        EXPECT_EQ(field->text(), "qp;170-");
    }
}

}  // namespace
}  // namespace kav::scene
