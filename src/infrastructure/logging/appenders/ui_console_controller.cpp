/*
 * Shows the tail or a chosen stretch of the log in a text field. Messages wait in the inbox until
 * `onFrame` splits them into `_lines`; `showLines` then adjusts the scrollbar and
 * `changeVisibleText` writes the lines from `_lineOffset` on. Dragging the scrollbar takes the way
 * back, from its value to an offset. Apart from the inbox, nothing here is locked, so it belongs
 * to the thread that runs the frames.
 */
#include "infrastructure/logging/appenders/ui_console_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/text.h"

namespace halcyra::logging::appenders {

using engine::Vector2;

void ConsoleInbox::post(std::string message) {
    const std::lock_guard lock(_mutex);
    _messages.push_back(std::move(message));
    // Bounds the inbox even when no frame comes to empty it.
    if (std::ssize(_messages) > UIConsoleController::MOST_LINES) _messages.pop_front();
}

std::deque<std::string> ConsoleInbox::takeAll() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_messages, {});
}

void UIConsoleController::onFirstFrame() {
    _scrollbar->valueChanged.add(this, &UIConsoleController::onScrollbarValueChanged);
    _closeButton->clicked.add(this, &UIConsoleController::onCloseButtonClicked);
    setOpen(false);

    const float linePitch = 2 * _textField->style().lineSpacing + _textField->lineHeight();
    // With a pitch of 20, a field 410 high holds 20 whole lines.
    _visibleLineCount = std::max(0, static_cast<int>(_textField->rect().height() / linePitch));
    showLines();
}

void UIConsoleController::onFrame() {
    for (const std::string& message : _inbox->takeAll()) AddLine(message);
}

void UIConsoleController::setOpen(bool visible) {
    _consolePanel->object().setActive(visible);

    engine::RectTransform& button = _closeButton->rect();
    const Vector2 anchor(visible ? 1 : 0, 0);
    button.setAnchorMin(anchor);
    button.setAnchorMax(anchor);
    button.setPivot(Vector2(visible ? 0 : 1));
    button.setLocalRotation(engine::eulerRotation(0, 0, visible ? 0 : 180));
}

void UIConsoleController::onCloseButtonClicked() {
    setOpen(!_consolePanel->object().activeSelf());
}

void UIConsoleController::AddLine(const std::string& message) {
    for (std::string& line : core::split(message, '\n')) _lines.push_back(std::move(line));
    while (std::ssize(_lines) > MOST_LINES) {
        _lines.pop_front();
        // Dropping a line from the front shifts the others down by one index, so the offset
        // follows to keep the same text in view: after two drops, 40 becomes 38.
        _lineOffset = std::max(0, _lineOffset - 1);
    }
    showLines();
}

void UIConsoleController::showLines() {
    const int hidden = hiddenLineCount();
    _scrollbar->object().setActive(hidden > 0);
    if (hidden <= 0) return changeVisibleText(0);

    const float share = static_cast<float>(_visibleLineCount) / static_cast<float>(_lines.size());
    _scrollbar->setSize(std::max(_minScrollbarHandleSize, share));
    // The value must be read before `setValue` below changes it: 1 means the view was at the end
    // and moves on to the newest lines, while any other value keeps the offset.
    changeVisibleText(_scrollbar->value() == 1 ? hidden : _lineOffset);
    // With 200 lines, 20 of them visible, 180 are hidden and offset 90 gives 0.5. One more line
    // makes it 90 / 181, so the handle moves though the text stays.
    _scrollbar->setValue(static_cast<float>(_lineOffset) / static_cast<float>(hidden));
}

void UIConsoleController::onScrollbarValueChanged(float value) {
    const auto offset = static_cast<int>(std::lrint(static_cast<float>(hiddenLineCount()) * value));
    // A value that rounds to the present offset, such as the one `showLines` sets, needs no new
    // text.
    if (offset != _lineOffset) changeVisibleText(offset);
}

void UIConsoleController::changeVisibleText(int lineOffset) {
    // The clamp keeps `first` within the deque, and near the end `count` shrinks to the lines that
    // are left.
    _lineOffset = std::clamp(lineOffset, 0, static_cast<int>(_lines.size()));
    const auto first = _lines.begin() + _lineOffset;
    const auto count = std::min<std::ptrdiff_t>(_visibleLineCount, _lines.end() - first);
    _textField->setText(core::join(std::vector(first, first + count), "\n"));
}

}  // namespace halcyra::logging::appenders
