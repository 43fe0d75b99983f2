/*
 * Declares the three levels of an accordion: header, section and the whole. Clicks travel up as
 * events from header to accordion, while state and parameters are passed down the same way. Each
 * component inherits its scene values privately from a struct, so they serve as its own fields yet
 * stay hidden from outside.
 */
#pragma once

#include <vector>

#include "core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/image.h"
#include "ui/components/accordion/height_layouts.h"

namespace kav::ui::utils::components {

struct AccordionHeaderParameters {
    engine::Color activeColor;
    engine::Color inactiveColor;
    // Serves for both the header's fade and the unfolding of the content.
    float transitionDuration = 0.3f;
};

struct AccordionHeaderValues {
    engine::Handle<engine::Image> _highlight;
    engine::Handle<engine::Image> _icon;
    engine::Sprite _selectedIcon;  ///< Either may be absent.
    engine::Sprite _unselectedIcon;
};

/// The bar that opens a section.
class AccordionHeader final : public engine::Component,
                              public engine::PointerClickHandler,
                              private AccordionHeaderValues {
public:
    using Values = AccordionHeaderValues;
    explicit AccordionHeader(Values values) : Values(std::move(values)) {}

    /// With true, for a click while the section is closed.
    core::Event<bool> toggleEvent;

    void setParameters(const AccordionHeaderParameters& parameters) { _parameters = parameters; }
    void setSelected(bool selected, bool immediate);

    void onPointerClick(const engine::PointerEvent& event) override;

private:
    AccordionHeaderParameters _parameters;
    // Decides whether a click counts; false until the section first calls `setSelected`.
    bool _isSelected = false;
    engine::Tween _fade;
};

struct AccordionElementValues {
    engine::Handle<AccordionHeader> _header;
    engine::Handle<AdjustableHeightElement> _content;
    // The state the scene starts with, and from then on the current one.
    bool _selected = false;
};

/// A section: a header, and content that unfolds beneath it.
class AccordionElement final : public engine::Component, private AccordionElementValues {
public:
    using Values = AccordionElementValues;
    explicit AccordionElement(Values values) : Values(std::move(values)) {}

    core::Event<AccordionElement&> elementClicked;

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    void setHeaderParameters(const AccordionHeaderParameters& parameters);

private:
    void onCreated() override;
    // Gives the header its starting look without a fade, from the parameters it holds by then; the
    // accordion hands those out in its own `onCreated`.
    void onFirstFrame() override { _header->setSelected(_selected, true); }

    // 0 until the accordion passes the header parameters on.
    float _transitionDuration = 0;
    engine::Tween _unfolding;
};

struct AccordionValues {
    // The order matters when the scene opened none: the first is then selected.
    std::vector<engine::Handle<AccordionElement>> _elements;
    AccordionHeaderParameters _headerParameters;
};

/// Sections of which exactly one is open.
class Accordion final : public engine::Component, private AccordionValues {
public:
    using Values = AccordionValues;
    explicit Accordion(Values values) : Values(std::move(values)) {}

    // Raised after all sections have been set, and not when the selected one is selected again.
    core::Event<AccordionElement&> visibleElementChanged;

    const std::vector<engine::Handle<AccordionElement>>& elements() const { return _elements; }
    /// Null until the first `selectElement`, even while a section that the scene opened is showing.
    AccordionElement* selectedElement() const { return _selectedElement.get(); }
    // Expects one of `elements`: any other section would match none of them, and all would be
    // closed.
    void selectElement(AccordionElement& element);

private:
    void onCreated() override;

    engine::Handle<AccordionElement> _selectedElement;
};

}  // namespace kav::ui::utils::components
