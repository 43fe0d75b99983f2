#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "infrastructure/container/description.h"
#include "ui/components/lists/list_element_template.h"

namespace engine {
class Scrollbar;
class ScrollView;
}  // namespace engine

namespace tarvo {
class TarvoContext;
}

namespace kav::ui::utils::components {

using RowTemplate = engine::Template<ListElementTemplate>;

struct HeterogeneousListControllerValues {
    std::vector<RowTemplate> _elementTemplates;            ///< One for each class of element.
    RowTemplate _fallbackElementTemplate;                  ///< Optional; for the other classes.
    engine::Handle<engine::RectTransform> _scrollContent;  ///< Hangs from the top of the view.
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<engine::Scrollbar> _scrollbar;  ///< Optional.
    bool _reuseItems = true;
    RowTemplate _customElementTemplate;  ///< Optional; gives the row height in place of the first element's template.
};

/// A scrolling list of elements of mixed classes, in rows of one height. Only the rows in view exist.
class HeterogeneousListController final : public engine::Component, private HeterogeneousListControllerValues {
public:
    using Values = HeterogeneousListControllerValues;
    explicit HeterogeneousListController(Values values);
    ~HeterogeneousListController() override;

    static void describe(tarvo::Description<HeterogeneousListController>& type);
    /// Must come before the first `setElements`.
    void setup(std::shared_ptr<tarvo::TarvoContext> context);

    /// Shows them from the top.
    void setElements(ListElements elements);
    /// Releases every row, until the next `setElements`.
    void clearContent();
    void clear() { clearContent(); }

    /// The preferred height of the first element's template; 0 for an empty list.
    float getLineHeight() const;

    /// The scroll position, as the fractional index of the element at the top of the view.
    float getCenteredIndex() const;
    void setCenteredIndex(float index);
    void scrollToElementIndex(int index, float duration);
    /// To -1 when the list does not hold it.
    void scrollToElementIndex(const ListElement& element, float duration);

    void updateVisibleElements();

private:
    struct RowKind;

    void onEnabled() override;
    void onAfterLayout() override;
    engine::Routine setScrollbar();
    void prepareRowKinds();
    void addRowKind(const RowTemplate& source, const std::type_info& type);
    RowKind& kindFor(const ListElement& element) const;
    void removeOutOfRangeItems(int first, int last);
    void createElementView(int index);
    float viewHeight() const;

    std::shared_ptr<tarvo::TarvoContext> _tarvoContext;
    std::vector<std::unique_ptr<RowKind>> _rowKinds;
    ListElements _elements;
    std::vector<engine::Handle<VirtualListElement>> _visibleElementViews;
    std::vector<bool> _elementVisible;
    float _elementHeight = 0;
    float _filledViewHeight = 0;
    engine::Tween _scrolling;
};

}  // namespace kav::ui::utils::components
