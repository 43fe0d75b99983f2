#include "ui/components/lists/combo_box.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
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
    rect().setSize(Axis::Vertical, lineHeight);
    _icon->object().setActive(_elements.size() > 1);
    selectElement(_elements.empty() ? nullptr : _elements.front());

    const int linesAboveTheMiddle = _openVisibleLineCount / 2;
    _centeredScrollRectMotionController->allowedMargin = lineHeight * static_cast<float>(linesAboveTheMiddle);
    close();
    elementsChanged.raise();
}

void ComboBox::selectElement(std::shared_ptr<ComboBoxElement> element) {
    const bool changed = element != _selectedElement;
    _selectedElement = std::move(element);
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
    _open = open;
    _closedClickArea->object().setActive(!open);
    _scrollRect->setVertical(open);

    const int lines = open ? _openVisibleLineCount : 1;
    _iconFade.kill();
    _iconFade = tweenAlpha(*_icon, open ? 0 : 1, _openingDuration);
    _resizing.kill();
    _resizing = tweenFloat(*this, rect().height(), _listController->getLineHeight() * static_cast<float>(lines),
                           _openingDuration, [this](float height) {
                               rect().setSize(Axis::Vertical, height);
                               if (_open) watchOwnRectangle();
                           });
    _listController->scrollToElementIndex(selectedIndex() - lines / 2, _openingDuration);

    openStateChanged.raise(open);
    if (!open) return _areaClickWatcher.disable();
    _areaClickWatcher.enable(AreaClickWatcher::ClickState::OUTSIDE);
    watchOwnRectangle();
}

void ComboBox::watchOwnRectangle() {
    _areaClickWatcher.setAreas({EngineUIHelper::getScreenRect(rect())});
}

int ComboBox::selectedIndex() const {
    const auto match = std::find(_elements.begin(), _elements.end(), _selectedElement);
    return match == _elements.end() ? -1 : static_cast<int>(match - _elements.begin());
}

}  // namespace kav::ui::utils::components
