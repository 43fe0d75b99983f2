/*
 * Builds the rows of keys, slides the keyboard in and out, and edits a text of code points.
 * Touches arrive through onKeyPressed, which has the key call back the matching visit overload;
 * onFrame repeats the held key and, on some platforms, reads physical keys. Edits of the text end
 * in textChanged, while Enter raises newCharTyped and leaves the text alone. The shift state
 * affects character keys and their labels, not physical keys.
 */
#include "ui/components/keyboard/virtual_keyboard.h"

#include <utility>

#include "core/text.h"
#include "engine/scene/rect_transform.h"
#include "engine/touch/input.h"
#include "engine/tween/tweens.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "ui/components/common/engine_ui_helper.h"

namespace kav::ui::utils::components::virtualKeyboard {

using namespace engine;
using murvane::engine::utils::SceneObjectUtils;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr float SPACE_WIDTH = 10;
constexpr float SPRITE_KEY_WIDTH = 1.5f;

}  // namespace

// Keys stand in the order they are added, so backspace and enter close their rows while shift
// opens its own.
void VirtualKeyboard::onCreated() {
    const SceneObject& letters = _keyLines->object();
    addCharKeys(letters.child(0), U"qwertyuiop");
    addSpriteKey(letters.child(0), std::make_shared<BackspaceVKey>(), _backspaceSprite);
    addCharKeys(letters.child(1), U"asdfghjkl");
    addSpriteKey(letters.child(1), std::make_shared<EnterVKey>(), _enterSprite);
    addSpriteKey(letters.child(2), std::make_shared<ShiftVKey>(), _shiftSprite);
    addCharKeys(letters.child(2), U"zxcvbnm,;");
    addCharKeys(letters.child(3), U" ", SPACE_WIDTH);

    size_t line = 0;
    for (const char32_t* digits : {U"789", U"456", U"123", U"0.-"})
        addCharKeys(_numKeyLines->object().child(line++), digits);
}

void VirtualKeyboard::addCharKeys(SceneObject& line, std::u32string_view characters, float relativeWidth) {
    for (const char32_t character : characters) {
        VKeyView& view = SceneObjectUtils::instanciateUIElement(_keyViewTemplate, line);
        view.setupTextKey(std::make_shared<CharVKey>(character), pressHandler(), relativeWidth);
        // Digits, signs and the space are listed too; a change of case leaves their labels as they
        // are.
        _charViews.emplace_back(view);
    }
}

void VirtualKeyboard::addSpriteKey(SceneObject& line, VKeyPtr key, const Sprite& sprite) {
    SceneObjectUtils::instanciateUIElement(_keyViewTemplate, line)
        .setupImageKey(std::move(key), pressHandler(), sprite, SPRITE_KEY_WIDTH);
}

VKeyView::VKeyEventHandler VirtualKeyboard::pressHandler() {
    // A handle instead of a bare this lets a key that outlives the keyboard do nothing.
    return [self = Handle<VirtualKeyboard>(this)](const VKeyPtr& key, VKeyEventType eventType) {
        if (self) self->onKeyPressed(key, eventType);
    };
}

void VirtualKeyboard::start(const std::string& defaultText) {
    reset(defaultText);
    // Before the first opening the object stands where the scene put it, so it is moved below the
    // screen. Later openings start from wherever the last slide left it.
    if (std::exchange(_neverOpen, false)) {
        const Vector3 position = transform().position();
        transform().setPosition({position.x, hiddenY(), position.z});
    }
    // Without this, a closing slide still under way would deactivate the keyboard after it had
    // reopened.
    _endTweener.kill();
    object().setActive(true);
    tweenLocalY(transform(), 0, SLIDE_SECONDS).setSnapping().onComplete([this] {
        // Raised once the slide is over, because the panel's rectangle is still moving until then.
        opened.raise(EngineUIHelper::getScreenRect(*_panel));
    });
}

void VirtualKeyboard::end() {
    // A second call during the closing slide lets it run on instead of starting it afresh.
    if (_endTweener.isActive()) return;
    _endTweener = tweenLocalY(transform(), hiddenY(), SLIDE_SECONDS).setSnapping().onComplete([this] {
        object().setActive(false);
    });
}

float VirtualKeyboard::hiddenY() const {
    // Half the screen down from its centre, then the panel's scaled height: a screen of 1000 and a
    // panel of 300 at scale 1 give -800.
    return -static_cast<float>(screen().height) / 2 - _panel->height() * _panel->localScale().y;
}

void VirtualKeyboard::reset(const std::string& newText) {
    _text = core::decodeUtf8(newText);
    textChanged.raise(text());
}

std::string VirtualKeyboard::text() const {
    return core::encodeUtf8(_text);
}

void VirtualKeyboard::onKeyPressed(const VKeyPtr& key, VKeyEventType eventType) {
    if (eventType == VKeyEventType::RELEASED) return _activeKey.reset();

    const double now = gameTime();
    // A press that comes too soon is not typed, yet it still counts as the last one. With the
    // default 0.03, presses at 1.00, 1.02 and 1.04 type just the first. If held, an untyped key
    // still repeats after the delay.
    if (now - _lastKeyTime > _minDelayBetweenKeys) key->accept(*this);
    _activeKey = key;
    _lastKeyTime = now;
    _nextRepeatTime = now + _repeatDelay;
}

void VirtualKeyboard::onFrame() {
    if (platform().isEditor() || !platform().isMobile()) updateKeyboard();
    if (_activeKey && gameTime() > _nextRepeatTime) {
        _activeKey->accept(*this);
        // Counted from the planned time, not from now, so that frame times do not slow the pace.
        // With the defaults, a key held from 0 is due again at 0.5, 0.57 and 0.64, at most once a
        // frame.
        _nextRepeatTime += _repeatPeriod;
    }
}

void VirtualKeyboard::updateKeyboard() {
    const Input& keys = input();
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (keys.keyDown(keyOf(letter))) append(static_cast<char32_t>(letter));
    for (char digit = '0'; digit <= '9'; ++digit)
        if (keys.keyDown(keyOf(digit)) || keys.keyDown(keypadKey(digit - '0'))) append(static_cast<char32_t>(digit));
    if (keys.keyDown(Key::Period) || keys.keyDown(Key::KeypadPeriod)) append(U'.');
    if (keys.keyDown(Key::Minus) || keys.keyDown(Key::KeypadMinus)) append(U'-');
    if (keys.keyDown(Key::Backspace)) visit(BackspaceVKey());
}

void VirtualKeyboard::append(char32_t character) {
    _text += character;
    textChanged.raise(text());
}

void VirtualKeyboard::visit(const CharVKey& key) {
    // Upper case is made from a string, hence the way through the label and back to its first code
    // point. It is settled before a single shift is switched off below, or the letter would come
    // out in lower case.
    const char32_t typed = _shift == ShiftState::OFF ? key.c : core::decodeUtf8(core::toUpper(key.text())).front();
    if (_shift == ShiftState::ONCE) changeShiftState(ShiftState::OFF);
    append(typed);
}

void VirtualKeyboard::visit(const BackspaceVKey&) {
    if (_text.empty()) return;
    _text.pop_back();
    textChanged.raise(text());
}

void VirtualKeyboard::visit(const EnterVKey&) {
    newCharTyped.raise(U'\n');
}

void VirtualKeyboard::visit(const ShiftVKey&) {
    // Steps from OFF to ONCE to ALWAYS and back to OFF, so it depends on the order and number of
    // the enumerators.
    changeShiftState(static_cast<ShiftState>((static_cast<int>(_shift) + 1) % 3));
}

void VirtualKeyboard::changeShiftState(ShiftState state) {
    // ALWAYS follows ONCE in the cycle, when the labels are already in upper case, so they need no
    // change.
    if (state != ShiftState::ALWAYS)
        for (const auto& view : _charViews) view->changeCase(state == ShiftState::ONCE);
    _shift = state;
}

}  // namespace kav::ui::utils::components::virtualKeyboard
