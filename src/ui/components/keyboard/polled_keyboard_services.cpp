/*
 * Turns keyboards that are read frame by frame into the events of KeyboardService. The subclasses
 * gather the text in onFrame, from typed characters or from the system's keyboard, and pass it to
 * setText, which raises textChanged on a difference. Enabling the component in start and disabling
 * it at the end bounds the polling.
 */
#include "ui/components/keyboard/polled_keyboard_services.h"

#include "core/errors.h"
#include "core/text.h"
#include "engine/touch/input.h"
#include "engine/touch/system_keyboard.h"

namespace kav::services::virtualKeyboard {

using namespace engine;

// The initial text is stored without raising textChanged.
void PolledKeyboardService::start(const std::string& text) {
    setEnabled(true);
    _text = text;
}

void PolledKeyboardService::setText(std::string text) {
    if (text == _text) return;
    // Stored before the event, so that listeners who call text() already get the new value.
    _text = text;
    textChanged.raise(text);
}

void StandardKeyboardService::start(const std::string& text) {
    PolledKeyboardService::start(text);
    _builder = core::decodeUtf8(text);
}

void StandardKeyboardService::reset(const std::string& text) {
    setText(text);
    // Read back rather than taken from the argument, since a listener of textChanged may have
    // replaced the text meanwhile.
    _builder = core::decodeUtf8(this->text());
}

void StandardKeyboardService::onFrame() {
    if (input().keyDown(Key::Escape)) {
        dismissed.raise();
        setEnabled(false);
    }
    if (input().typedText().empty()) return;

    for (const char32_t character : core::decodeUtf8(input().typedText())) {
        // Listeners hear backspaces and line ends too, although these are not added to the text,
        // and they hear them before textChanged.
        newCharTyped.raise(character);
        if (character == U'\b') {
            if (!_builder.empty()) _builder.pop_back();
        } else if (character != U'\r' && character != U'\n') {
            _builder += character;
        }
    }
    setText(core::encodeUtf8(_builder));
}

void MobileKeyboardService::start(const std::string& text) {
    PolledKeyboardService::start(text);
    _originalText = text;
    _touchScreenKeyboard = platform().systemKeyboard;
    core::required(_touchScreenKeyboard, "The system's keyboard").open(text);
    opened.raise({});
}

void MobileKeyboardService::end() {
    PolledKeyboardService::end();
    if (_touchScreenKeyboard) _touchScreenKeyboard->close();
    _touchScreenKeyboard = nullptr;
}

void MobileKeyboardService::reset(const std::string& text) {
    setText(text);
    _originalText = this->text();
    // Or else the next frame would bring the old text back.
    if (_touchScreenKeyboard) _touchScreenKeyboard->open(_originalText);
}

void MobileKeyboardService::onFrame() {
    if (!_touchScreenKeyboard) return;

    using Status = SystemKeyboard::Status;
    const Status status = _touchScreenKeyboard->status();
    // Cancelling restores the original text first, so textChanged comes before dismissed.
    setText(status == Status::Cancelled ? _originalText : _touchScreenKeyboard->text());
    if (status == Status::Cancelled || status == Status::Done) dismiss();
}

// Closing comes first: a listener that starts a new edition on dismissed would otherwise have it
// closed at once.
void MobileKeyboardService::dismiss() {
    end();
    dismissed.raise();
}

}  // namespace kav::services::virtualKeyboard
