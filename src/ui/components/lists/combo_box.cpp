/*
 * Wraps the caller's items in rows that report a tap back to selectElement(), and animates the box
 * between one line and its open height. Opening and closing both pass through setOpen(), which
 * picks the direction, starts the tweens, scrolls the list and switches the watcher for outside
 * touches. That watcher leads back to close(), so its rectangle has to follow the box as it grows.
 */
#include "ui/components/lists/combo_box.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/lists/controllable_scroll_rect.h"

namespace kav::ui::utils::components {

using namespace engine;

void ComboBox::describe(tarvo::Description<ComboBox>& type) {
    type.autoInject(&ComboBox::_listController, "_listController");
}

void ComboBox::setElements(const ListElements& elements) {
    const auto select = [self = Handle<ComboBox>(this)](auto element) { self->selectElement(std::move(element)); };
    _elements.clear();
    for (const ListElement& element : elements) _elements.push_back(std::make_shared<ComboBoxElement>(element, select));
    _listController->setElements(toListElements(_elements));

    const float lineHeight = _listController->getLineHeight();
    setHeight(lineHeight);
    _icon->object().setActive(_elements.size() > 1);
    selectElement(_elements.empty() ? nullptr : _elements.front());

    // A list that fits its open height has no end to bring to the middle.
    const bool scrolls = static_cast<int>(_elements.size()) > _openVisibleLineCount;
    const int linesAboveTheMiddle = scrolls ? _openVisibleLineCount / 2 : 0;
    // With 8 items, 5 open lines and a line height of 40 the margin is 80, two lines, which lets
    // the first and last items reach the middle.
    _centeredScrollRectMotionController->allowedMargin = lineHeight * static_cast<float>(linesAboveTheMiddle);
    close();
    elementsChanged.raise();
}

void ComboBox::selectElement(std::shared_ptr<ComboBoxElement> element) {
    // Compares rows, not items: setElements() makes new rows, so selecting its first one counts as
    // a change even if the item equals the old one.
    const bool changed = element != _selectedElement;
    _selectedElement = std::move(element);
    // Closing first means that listeners hear openStateChanged before selectedElementChanged, and
    // find the box closed.
    close();
    if (changed) selectedElementChanged.raise(selectedElement());
}

void ComboBox::setSelectedElement(const ListElement& element) {
    const auto match = std::find_if(_elements.begin(), _elements.end(), [&](auto& e) { return e->element == element; });
    if (match == _elements.end()) return;

    const bool changed = *match != _selectedElement;
    _selectedElement = *match;
    _listController->scrollToElementIndex(selectedIndex(), _openingDuration);
    if (changed) selectedElementChanged.raise(selectedElement());
}

void ComboBox::setOpen(bool open) {
    // Refuses only to open; closing must still go through for an empty list, as setElements()
    // relies on it.
    if (open && _elements.size() < 2) return;
    _open = open;
    _closedClickArea->object().setActive(!open);
    _scrollRect->setVertical(open);

    // Closing keeps the direction, so that the box folds back onto the edge it unfolded from.
    const Unfolding shape = open ? unfolding() : Unfolding{.upwards = _upwards};
    _upwards = shape.upwards;
    _iconFade.kill();
    _iconFade = tweenAlpha(*_icon, open ? 0 : 1, _openingDuration);
    // A tween still running from the last change would go on setting the height against the new
    // one.
    _resizing.kill();
    _resizing = tweenFloat(*this, rect().height(), _listController->getLineHeight() * static_cast<float>(shape.lines),
                           _openingDuration, [this](float height) {
                               setHeight(height);
                               // Without this, a tap on a row that has just unfolded would count
                               // as outside and close the list.
                               if (_open) watchOwnRectangle();
                           });
    // The highest index that can stand first with the lines still filled. For 8 items and 5 lines
    // it is 3: selected item 3 starts the list at 1, while item 6 asks for 4 and gets 3.
    const int last = std::max(static_cast<int>(_elements.size()) - shape.lines, 0);
    _listController->scrollToElementIndex(
        open ? std::clamp(selectedIndex() - shape.lines / 2, 0, last) : selectedIndex(), _openingDuration);

    openStateChanged.raise(open);
    if (!open) return _areaClickWatcher.disable();
    _areaClickWatcher.enable(AreaClickWatcher::ClickState::OUTSIDE);
    watchOwnRectangle();
}

ComboBox::Unfolding ComboBox::unfolding() const {
    const Rect line = lineOnScreen();
    const Rect room = _room ? EngineUIHelper::getScreenRect(*_room) : canvasOf(object()).screenArea();
    // The small addition keeps a quotient such as 2.9999, short of 3 only by rounding, from losing
    // a line.
    const auto linesIn = [&](float pixels) { return static_cast<int>(std::floor(pixels / line.height + 1e-3f)); };
    // Both counts include the box's own line, since the list covers it whichever way it unfolds.
    const int below = linesIn(line.max().y - room.y);
    const int above = linesIn(room.max().y - line.y);
    const int wanted = std::min(_openVisibleLineCount, static_cast<int>(_elements.size()));
    // With 5 lines wanted, 3 below and 7 above, it rises with 5; with 3 below and 2 above, it
    // hangs with 3.
    const bool upwards = wanted > below && above > below;
    return {.lines = std::clamp(wanted, 1, std::max(upwards ? above : below, 1)), .upwards = upwards};
}

Rect ComboBox::lineOnScreen() const {
    const Rect now = EngineUIHelper::getScreenRect(rect());
    // Finds the line even while the box is partly unfolded: 120 units shown as 240 pixels make a
    // line of 40 units 80 pixels high. The minimum avoids a division by zero.
    const float height = now.height * _listController->getLineHeight() / std::max(rect().height(), 1e-3f);
    return {now.x, _upwards ? now.y : now.max().y - height, now.width, height};
}

void ComboBox::setHeight(float height) {
    // The line stays where it is: the top edge while the list hangs from it, the bottom edge while it rises.
    const float unfolded = height - _listController->getLineHeight();
    const float pivot = rect().pivot().y;
    Vector2 position = rect().anchoredPosition();
    // An anchored y of 0 is the folded place. With a pivot of 0.5, a line of 40 and a height of
    // 200, the box moves by -80 and its top edge stays at 20.
    position.y = _upwards ? unfolded * pivot : -unfolded * (1 - pivot);
    rect().setAnchoredPosition(position);
    rect().setSize(Axis::Vertical, height);
}

void ComboBox::watchOwnRectangle() {
    _areaClickWatcher.setAreas({EngineUIHelper::getScreenRect(rect())});
}

int ComboBox::selectedIndex() const {
    const auto match = std::find(_elements.begin(), _elements.end(), _selectedElement);
    // Gives -1 when nothing is selected or the selected row is not in the list.
    return match == _elements.end() ? -1 : static_cast<int>(match - _elements.begin());
}

}  // namespace kav::ui::utils::components
