#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/image.h"
#include "ui/components/lists/area_click_watcher.h"
#include "ui/components/lists/heterogeneous_list_controller.h"

namespace kav::ui::utils::components {

class CenteredScrollRectMotionController;

struct ComboBoxValues {
    engine::Handle<HeterogeneousListController> _listController;
    int _openVisibleLineCount = 5;
    engine::Handle<engine::RectTransform> _closedClickArea;  ///< Covers the list while closed.
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<CenteredScrollRectMotionController> _centeredScrollRectMotionController;
    engine::Handle<engine::Image> _icon;  ///< The arrow.
    float _openingDuration = 0.3f;
    /// Optional: what the open list stays within, such as the body of its panel beneath the header; else the screen.
    engine::Handle<engine::RectTransform> _room;
};

/// A list that is one line tall and shows its selected item, until a tap opens it with as many of its items as it
/// may show, the selected one as near the middle as the list allows. A tap on an item or anywhere outside closes it.
/// A list of one item does not open.
///
/// The open list hangs from its line over what lies below, within its room; where the room below is too short and
/// that above is longer, it rises from its line instead. So it never covers what stands above it, such as its own
/// text field, unless it must.
class ComboBox final : public engine::Component, public engine::PointerClickHandler, private ComboBoxValues {
public:
    /// One of the caller's items, as the rows see it.
    struct ComboBoxElement : std::enable_shared_from_this<ComboBoxElement> {
        using Handler = std::function<void(std::shared_ptr<ComboBoxElement>)>;

        ComboBoxElement(ListElement item, Handler selectedHandler)
            : element(std::move(item)), name(element.ToString()), _selectedHandler(std::move(selectedHandler)) {}

        void onSelected() { _selectedHandler(shared_from_this()); }

        ListElement element;
        std::string name;

    private:
        Handler _selectedHandler;
    };

    using Values = ComboBoxValues;
    explicit ComboBox(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<ComboBox>& type);

    core::Event<const ListElement&> selectedElementChanged;
    core::Event<> elementsChanged;
    core::Event<bool> openStateChanged;

    /// Selects the first, and closes.
    void setElements(const ListElements& elements);
    /// As a tap on its row does; null selects nothing.
    void selectElement(std::shared_ptr<ComboBoxElement> element);
    /// Neither opens nor closes. Nothing happens for an object that is not among the items.
    void setSelectedElement(const ListElement& element);
    ListElement selectedElement() const { return _selectedElement ? _selectedElement->element : ListElement(); }

    bool isOpen() const { return _open; }
    void open() { setOpen(true); }
    void close() { setOpen(false); }
    /// Not used by the application; kept for a button that both opens and closes the list.
    void toggleComboBox() { setOpen(!_open); }

    void onPointerClick(const engine::PointerEvent&) override { open(); }

private:
    void onCreated() override { _areaClickWatcher.clickDetected.add(this, &ComboBox::close); }
    /// How the open list stands on its line.
    struct Unfolding {
        int lines = 1;
        bool upwards = false;
    };

    void setOpen(bool open);
    Unfolding unfolding() const;
    /// The closed combo box's rectangle on the screen, in pixels.
    engine::Rect lineOnScreen() const;
    void setHeight(float height);
    void watchOwnRectangle();
    int selectedIndex() const;

    std::vector<std::shared_ptr<ComboBoxElement>> _elements;
    std::shared_ptr<ComboBoxElement> _selectedElement;
    AreaClickWatcher _areaClickWatcher;
    bool _open = false;
    bool _upwards = false;
    engine::Tween _resizing;
    engine::Tween _iconFade;
};

/// A combo box's row.
class ComboBoxElementViewTemplate final : public RowOf<ComboBox::ComboBoxElement>, public engine::PointerClickHandler {
public:
    explicit ComboBoxElementViewTemplate(engine::Handle<engine::Text> text) : _text(std::move(text)) {}

    bool shows(const ListElement& item) const { return _element && _element->element == item; }
    void onPointerClick(const engine::PointerEvent&) override { _element->onSelected(); }

private:
    void show(int, const std::shared_ptr<ComboBox::ComboBoxElement>& element) override {
        _element = element;
        _text->setText(element->name);
    }

    engine::Handle<engine::Text> _text;
    std::shared_ptr<ComboBox::ComboBoxElement> _element;
};

}  // namespace kav::ui::utils::components
