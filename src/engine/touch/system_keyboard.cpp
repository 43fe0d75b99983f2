/*
 * Edits a text from the characters that `Input` reports in each UI stage. The text is kept as code
 * points, so Backspace removes a whole one, however many bytes it has in UTF-8.
 */
#include "engine/touch/system_keyboard.h"

#include "core/text.h"
#include "engine/touch/input.h"

namespace engine {

void TextInputKeyboard::open(std::string text) {
    _characters = core::decodeUtf8(text);
    _status = Status::Open;
    // Removed first, so that opening again does not add a second listener.
    input().uiStage.remove(this, &TextInputKeyboard::readInput);
    input().uiStage.add(this, &TextInputKeyboard::readInput);
}

std::string TextInputKeyboard::text() const {
    return core::encodeUtf8(_characters);
}

void TextInputKeyboard::readInput() {
    for (const char32_t character : core::decodeUtf8(input().typedText())) {
        // Characters after an Enter in the same frame are ignored, as is all input after `close`.
        if (_status != Status::Open) return;
        if (character == U'\n')
            _status = Status::Done;
        else if (character != U'\b')
            _characters += character;
        else if (!_characters.empty())
            _characters.pop_back();
    }
    if (_status == Status::Open && input().keyDown(Key::Escape)) _status = Status::Cancelled;
}

}  // namespace engine
