/*
 * Builds a keyboard docked to the bottom of a canvas and keeps its keys arranged as the screen
 * changes. VirtualKeyboard gets two blocks of four empty lines and the template `key` to fill them
 * with, while Arrangement gives each line its place and the panel its size. Held upright, the
 * digits form one line above the letters; otherwise they are a keypad to their right. Arrangement
 * works in units and relies on VirtualKeyboardScaler, on the same object, for the width in pixels
 * and for scaling the result, so the scaler must be added first.
 */
#include "recipes/widgets/on_screen_keyboard.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "recipes/widgets/controls.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/layout/screen_follower.h"

namespace kav::recipes {

using namespace ui::utils::components::virtualKeyboard;

namespace {

constexpr float MAX_WIDTH_CM = 17;
constexpr float KEY_WIDTH = 60;
// 690 units. With its margins the keyboard is 690 + 20 = 710 wide when upright, and 690 + 20 + 180
// + 20 = 910 when the keypad stands beside the letters.
constexpr float LETTERS_WIDTH = 11.5f * KEY_WIDTH;
constexpr float DIGITS_WIDTH = 3 * KEY_WIDTH;
constexpr float CLOSE_WIDTH = 1.5f * KEY_WIDTH;
constexpr float MARGIN = 10;
constexpr float KEY_INSET = 3;
constexpr int LINES = 4;
constexpr TextStyle KEY_LABEL{.font = Font::Regular, .size = 23};

Sprite keyCap(const std::string& name) {
    return Sprite::named(name).sliced(8);
}

/// The whole of the key takes touches, so that no finger falls between two caps.
Image& capOn(SceneObject& key) {
    paint(key, TRANSPARENT);
    return overlay(key, "cap", Padding::all(KEY_INSET)).add<Image>({.sprite = keyCap("key-up")});
}

VKeyView& key(SceneObject& line) {
    SceneObject& root = line.addRect("key");
    // The minimum of 0 lets keys shrink on a narrow line: three keys on an upright digit line of
    // 690 / 4 = 172.5 get 57.5 each instead of 60.
    root.add<LayoutElement>({.minWidth = 0, .preferredWidth = KEY_WIDTH});
    Image& cap = capOn(root);
    return root.add<VKeyView>({._text = label(root, KEY_LABEL, theme::TEXT, TextAnchor::MiddleCenter),
                               ._iconImage = icon(root, "enter", theme::LIGHT_ACCENT, 28),
                               ._bgImage = cap,
                               ._inactiveSprite = cap.sprite(),
                               ._clickedSprite = keyCap("key-down")});
}

// Arrangement reaches the lines by index, so a block must have them as its first children, in
// order.
SceneObject& block(SceneObject& keyboard, std::string name) {
    SceneObject& root = overlay(keyboard, std::move(name));
    for (int i = 0; i < LINES; ++i) root.addRect("line").add<HorizontalLayoutGroup>({.along = Align::Center});
    return root;
}

Button& closeKey(SceneObject& keyboard) {
    SceneObject& root = keyboard.addRect("close keyboard button");
    capOn(root);
    Button& button = root.add<Button>(glowWhenPressed(root));
    icon(root, "keyboard-hide", theme::QUIET, 28);
    return button;
}

// It stays with the recipe: it is this recipe's layout of its own lines of keys, in its measures.
/// Lays the lines of keys out for the way the screen is held, and has them scaled again when the screen changes.
class Arrangement final : public ui::utils::ScreenFollower {
public:
    Arrangement(SceneObject& letters, SceneObject& digits, SceneObject& close, KeyHeights keyHeights)
        : ScreenFollower(screen()), _letters(letters), _digits(digits), _close(close), _keyHeights(keyHeights) {}

    void arrange() {
        _width = object().get<VirtualKeyboardScaler>().pixelWidth();
        const bool upright = screen().height > screen().width;
        const int firstLetterLine = upright ? 1 : 0;
        const int lastLine = firstLetterLine + LINES - 1;
        const float digitsLeft = LETTERS_WIDTH + 2 * MARGIN;
        const float keysWidth = upright ? LETTERS_WIDTH : digitsLeft + DIGITS_WIDTH;
        _keyHeight = upright ? _keyHeights.upright : _keyHeights.lying;
        const float lines = static_cast<float>(lastLine + 1);
        const float pixelsPerUnit = _width / (keysWidth + 2 * MARGIN);
        // The cap applies when the keyboard would take more than a third of the screen's height,
        // and a `tallestMm` of 0 turns it off. At 1.5 pixels per unit, four lines of 60 make (240
        // + 20) * 1.5 = 390 pixels, over the 360 that are a third of 1080. With 12 mm at 40 pixels
        // per cm, a key may have 48 pixels, or 32 units. Keys are lowered by this but not raised.
        if (_keyHeights.tallestMm > 0 &&
            (_keyHeight * lines + 2 * MARGIN) * pixelsPerUnit > static_cast<float>(screen().height) / 3) {
            const float tallest = _keyHeights.tallestMm / 10 * object().get<VirtualKeyboardScaler>().pixelsPerCm();
            _keyHeight = std::min(_keyHeight, tallest / pixelsPerUnit);
        }
        const Vector2 keysSize(keysWidth, _keyHeight * lines);
        rect().setSizeDelta(keysSize + 2 * MARGIN);

        for (int i = 0; i < LINES; ++i) {
            // The last line of letters gives up 90 units at its right end to the close key and
            // keeps 600.
            const float width = i == LINES - 1 ? LETTERS_WIDTH - CLOSE_WIDTH : LETTERS_WIDTH;
            put(_letters->child(i), firstLetterLine + i, 0, width);

            // Side by side, the lines of the keypad count upwards.
            constexpr std::array<float, LINES> PLACES{2, 1, 0, 3};
            if (upright)
                put(_digits->child(i), 0, PLACES[i] * LETTERS_WIDTH / LINES, LETTERS_WIDTH / LINES);
            else
                put(_digits->child(i), i, digitsLeft, DIGITS_WIDTH);
        }
        put(*_close, lastLine, LETTERS_WIDTH - CLOSE_WIDTH, CLOSE_WIDTH);
        // Asks for a new scaling. While the scaler is enabled, `onAfterLayout` takes the sizes as
        // not final.
        object().get<VirtualKeyboardScaler>().setEnabled(true);
    }

private:
    void onFrame() override {
        // A touch PC forces its own density after the keys were first laid out.
        if (object().get<VirtualKeyboardScaler>().pixelWidth() != _width) forgetScreen();
        ScreenFollower::onFrame();
    }

    void onScreenChanged(const Screen&) override {
        arrange();
        // The keyboard rests at y 0 of its dock when it is fully open; hidden or on its way, it
        // has nothing to announce.
        _movedWhileOpen = transform().localPosition().y == 0;
    }

    /// A text field would take the keys in their new places for touches beside the keyboard.
    void onAfterLayout() override {
        // Waits for the scaler to be done, since the rectangle sent below must be the final one.
        // The flag is cleared before the event is raised, so one change of the screen gives one
        // event.
        if (!_movedWhileOpen || object().get<VirtualKeyboardScaler>().enabled()) return;
        _movedWhileOpen = false;
        object().get<VirtualKeyboard>().opened.raise(ui::utils::EngineUIHelper::getScreenRect(rect()));
    }

    void put(SceneObject& keys, int line, float left, float width) const {
        const Vector2 corner(MARGIN + left, -MARGIN - _keyHeight * static_cast<float>(line));
        keys.rect().setAnchoring(pinned({0, 1}, {width, _keyHeight}, corner));
    }

    Handle<SceneObject> _letters;
    Handle<SceneObject> _digits;
    Handle<SceneObject> _close;
    KeyHeights _keyHeights;
    // The width in pixels that the last `arrange` worked with; `onFrame` compares it with the
    // scaler's present one.
    float _width = 0;
    float _keyHeight = 0;
    bool _movedWhileOpen = false;
};

}  // namespace

OnScreenKeyboard onScreenKeyboard(SceneObject& canvas, KeyHeights keyHeights) {
    // The dock has no height and lies on the canvas's bottom edge, which makes y 0 the open
    // position that Arrangement tests for.
    SceneObject& root = placed(canvas.addRect("keyboard dock"), alongEdge(Edge::Bottom, 0)).addRect("virtual keyboard");
    root.setActive(false);
    root.rect().setAnchoring(pinned({0.5f, 0}, Vector2(0)));
    paint(root, theme::PANEL);
    frame(root);
    root.add<ClickBlocker>();

    SceneObject& letters = block(root, "letters");
    SceneObject& digits = block(root, "digits");
    Button& close = closeKey(root);
    auto& keyboard = root.add<VirtualKeyboard>({._keyLines = letters.rect(),
                                                ._numKeyLines = digits.rect(),
                                                ._panel = root.rect(),
                                                ._keyViewTemplate = &key,
                                                ._shiftSprite = Sprite::named("shift"),
                                                ._backspaceSprite = Sprite::named("backspace"),
                                                ._enterSprite = Sprite::named("enter")});
    close.clicked.add(&keyboard, &VirtualKeyboard::dismiss);
    auto& scaler = root.add<VirtualKeyboardScaler>(MAX_WIDTH_CM);
    // Arranged at once, so that the keys have their places before the keyboard is first shown.
    // Calling `arrange` and not `onScreenChanged` leaves `_movedWhileOpen` false, so building
    // raises no `opened` event.
    root.add<Arrangement>(letters, digits, close.object(), keyHeights).arrange();
    return {keyboard, scaler};
}

}  // namespace kav::recipes
