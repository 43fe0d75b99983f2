/*
 * Runs an accordion from click to animation. A closed header reports the click, its section passes
 * it on with itself as argument, and the accordion sets every section open or closed before it
 * announces the new one. Each section recolours its header and unfolds or folds its content.
 */
#include "ui/components/accordion/accordion.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace kav::ui::utils::components {

void AccordionHeader::setSelected(bool selected, bool immediate) {
    _isSelected = selected;
    const engine::Color color = selected ? _parameters.activeColor : _parameters.inactiveColor;
    // A fade still under way would go on writing its own colour over the new one.
    _fade.kill();
    if (immediate || !object().activeInHierarchy())
        _highlight->setColor(color);
    else
        _fade = engine::tweenColor(*_highlight, color, _parameters.transitionDuration);

    const engine::Sprite& icon = selected ? _selectedIcon : _unselectedIcon;
    _icon->setSprite(icon);
    _icon->setEnabled(static_cast<bool>(icon));
}

void AccordionHeader::onPointerClick(const engine::PointerEvent&) {
    // The open section ignores clicks, so a click closes a section only by opening another.
    if (!_isSelected) toggleEvent.raise(true);
}

void AccordionElement::onCreated() {
    _content->setImmediateHeight(_selected ? 1 : 0);
    _header->toggleEvent.add(this, [this] { elementClicked.raise(*this); });
}

void AccordionElement::setSelected(bool selected) {
    _selected = selected;
    _header->setSelected(selected, false);

    AdjustableHeightElement& content = *_content;
    // Stops the movement under way. The new one reads the current height factor, so a section
    // reversed at 0.4 goes on from 0.4.
    _unfolding.kill();
    _unfolding = engine::tweenValue(
        content, [&content] { return content.visibleHeightFactor(); },
        [&content](float factor) { content.setVisibleHeightFactor(factor); }, selected ? 1 : 0, _transitionDuration);
}

void AccordionElement::setHeaderParameters(const AccordionHeaderParameters& parameters) {
    _transitionDuration = parameters.transitionDuration;
    _header->setParameters(parameters);
}

void Accordion::onCreated() {
    bool anyOpen = false;
    for (const auto& element : _elements) {
        element->elementClicked.add(this, &Accordion::selectElement);
        element->setHeaderParameters(_headerParameters);
        // `exchange` gives false for the first open section, which stays, and true for later ones,
        // which are closed. The parameters are set before this because closing uses their
        // duration.
        if (element->selected() && std::exchange(anyOpen, true)) element->setSelected(false);
    }
    if (!anyOpen && !_elements.empty()) selectElement(*_elements.front());
}

void Accordion::selectElement(AccordionElement& element) {
    if (_selectedElement.get() == &element) return;
    _selectedElement = element;
    // Also closes a section that the scene opened, which was never `_selectedElement`.
    for (const auto& each : _elements) each->setSelected(each == _selectedElement);
    visibleElementChanged.raise(element);
}

}  // namespace kav::ui::utils::components
