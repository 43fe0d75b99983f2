#pragma once

#include "engine/ui/text.h"
#include "ui/components/lists/list_element.h"

namespace kav::ui::utils::components {

/// The root of a list's row. A row is injected once, when it is made, and then shows one element after another.
class ListElementTemplate : public engine::Component {
public:
    /// The exact class of the elements that it draws.
    virtual const std::type_info& getAcceptedType() const = 0;

    // Not virtual itself, so that a row's injection method may have the same name.
    void setup(int elementIndex, const ListElement& data) { fill(elementIndex, data); }

    /// The row has gone back to its pool: undo what it subscribed to for its element.
    virtual void onReleased() {}

private:
    virtual void fill(int elementIndex, const ListElement& data) = 0;
};

/// A row for elements of the class T.
template <class T>
class RowOf : public ListElementTemplate {
public:
    const std::type_info& getAcceptedType() const final { return typeid(T); }

private:
    void fill(int elementIndex, const ListElement& data) final { show(elementIndex, data.as<T>()); }

    virtual void show(int elementIndex, const std::shared_ptr<T>& element) = 0;
};

/// Draws any element, by its text form.
class FallbackListElementTemplate final : public ListElementTemplate {
public:
    explicit FallbackListElementTemplate(engine::Handle<engine::Text> text) : _text(std::move(text)) {}

    const std::type_info& getAcceptedType() const override { return typeid(void); }

private:
    void fill(int, const ListElement& data) override { _text->setText(data.ToString()); }

    engine::Handle<engine::Text> _text;
};

/// Added to every row by its list.
struct VirtualListElement final : engine::Component {
    int index = 0;  ///< Of the element that the row shows.
};

}  // namespace kav::ui::utils::components
