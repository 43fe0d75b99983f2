/*
 * Drives two text fields and their on-screen keyboard with taps, timed presses and typed keys,
 * then checks the text, the edition and the focus that result. The fixture hands both fields the
 * same keyboard and starts an edition on the first, so a test can tap keys at once. Tests move
 * time on themselves, by running seconds or frames or by holding the hand.
 */
#include "scene/widgets/text_entry.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "scene/widgets/on_screen_keyboard.h"
#include "ui/components/canvas_test.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::scene {
namespace {

using namespace engine;
using namespace ui::utils::components::textField;
using namespace ui::utils::components::virtualKeyboard;

/// Two fields that share the on-screen keyboard, the first of them being edited.
class TextEntryTest : public support::CanvasTest {
protected:
    TextEntryTest() {
        root().add<ui::utils::i18n::LocalizationManager>("");
        build([this] {
            field = fieldAt({-200, 300});
            other = fieldAt({200, 300});
            keyboard = onScreenKeyboard(canvas()).keyboard;
        });
        for (const auto& each : {field, other}) each->setup(lend<KeyboardService>(*keyboard));
        edit();
    }

    // Passing the field its own text keeps what earlier steps entered, so a test can end an
    // edition and type on.
    void edit() {
        field->startEdition(field->text());
        runSeconds(0.5);
    }

    // The name must belong to an object under the keyboard, because the result is dereferenced
    // unchecked.
    SceneObject& key(std::string_view name) const { return *keyboard->object().findDescendant(name); }
    void tapKeys(std::initializer_list<std::string_view> names) const {
        for (const std::string_view name : names) support::tap(key(name));
    }

    const std::string SHIFT = ShiftVKey().ToString();
    Handle<TextField> field;
    Handle<TextField> other;
    Handle<VirtualKeyboard> keyboard;
    Hand hand = support::makeHand();

private:
    TextField& fieldAt(Vector2 position) {
        const TextEntry entry = textEntry(canvas(), "field", "placeholder");
        entry.root.rect().setAnchoring({.anchoredPosition = position, .sizeDelta = {300, 44}});
        return entry.field;
    }
};

TEST_F(TextEntryTest, ShiftHoldsForOneLetterOrUntilItIsPressedAThirdTimeAndSparesPhysicalKeys) {
    const Text& label = *key("q").findInChildren<Text>();
    // One press of shift raises the next on-screen letter only. The physical x neither takes the
    // capital nor uses it up, so "a" still gives A and "b" gives b.
    tapKeys({SHIFT});
    EXPECT_EQ(label.text(), "Q");
    hand.type("x");
    tapKeys({"a", "b"});
    EXPECT_EQ(label.text(), "q");
    // Two presses lock the capitals for c and d, and the third unlocks them before e.
    tapKeys({SHIFT, SHIFT, "c", "d", SHIFT, "e"});
    EXPECT_EQ(field->text(), "xAbCDe");
}

TEST_F(TextEntryTest, AHeldKeyRepeatsUntilTheFingerLeavesItOrTheKeyboardGoes) {
    hand.press(support::centerOf(key("a")));
    // One letter is in by 0.45 s and two more by 0.6 s. The second spent on f adds nothing, so the
    // text stays "aaa".
    hand.hold(0.45f);
    EXPECT_EQ(field->text(), "a");
    hand.hold(0.15f);
    hand.moveTo(support::centerOf(key("f")));
    hand.hold(1);
    hand.release();
    EXPECT_EQ(field->text(), "aaa");

    hand.press(support::centerOf(key("b")));
    // The edition ends under a pressed key. The half second inside edit() would show a repeat that
    // had survived as another b.
    field->endEdition();
    hand.hold(0.4f);
    hand.release();
    edit();
    EXPECT_EQ(field->text(), "aaab");
}

TEST_F(TextEntryTest, EnterAndATouchOutsideEndTheEditionButOnlyADismissalLosesTheFocus) {
    int losses = 0;
    // Both fields add to one counter, which therefore also catches a loss on the field that isn't
    // edited.
    for (const auto& each : {field, other}) each->focusLost.add([&] { ++losses; });
    support::tap(field->object());
    tapKeys({"a"});
    EXPECT_TRUE(field->isEditing());
    support::tap(Vector2(10, 400));
    EXPECT_FALSE(field->isEditing());

    // While the keyboard is still on its way out.
    edit();
    tapKeys({"b", "Enter"});
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(losses, 0);

    edit();
    tapKeys({"close keyboard button"});
    runSeconds(0.5);
    EXPECT_FALSE(field->isEditing() || keyboard->object().activeSelf());
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextEntryTest, ClearingAFieldEmptiesThatFieldAloneAndTheEditionGoesOn) {
    // The other field gets a text first, so that its reset has something to remove while the
    // edition runs elsewhere.
    other->setText("Lisbon");
    tapKeys({"a"});
    other->reset();
    tapKeys({"b"});
    EXPECT_EQ(other->text(), "");
    EXPECT_EQ(field->text(), "ab");

    support::tap(*field->object().findDescendant("clear button"));
    tapKeys({"c"});
    EXPECT_EQ(field->text(), "c");
}

TEST_F(TextEntryTest, TheKeyboardIsSeventeenCentimetresWideOrAsWideAsTheScreen) {
    const auto width = [this] { return screenRectOf(keyboard->rect()).width; };
    // Centimetres become inches and then pixels: at 96 dpi, 17 / 2.54 * 96 is about 643. The
    // narrower screen keeps its dpi, so there the screen's 500 pixels set the width.
    EXPECT_NEAR(width(), 17 / 2.54 * screen().dpi, 1);
    engine().setScreen({500, 800, screen().dpi});
    runFrames(3);
    EXPECT_NEAR(width(), 500, 1);
}

}  // namespace
}  // namespace kav::scene
