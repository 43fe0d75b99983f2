/*
 * Shows a long list by making rows only for elements that come into view, each placed at its index
 * times one shared row height. The container arrives through setup, which also listens to the
 * scroll view; the first setElements then builds one pool per template, and each setElements swaps
 * the elements, sizes the content and returns to the top. Scrolling and a changed view height both
 * end in updateVisibleElements, which trades rows with the pools. _elementVisible and
 * _visibleElementViews record the same rows, by index and by view, so they must change together.
 */
#include "ui/components/lists/heterogeneous_list_controller.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "infrastructure/container/tarvo_context.h"
#include "infrastructure/engine_utils/scene_object_pool.h"

namespace kav::ui::utils::components {

using namespace engine;
using Murvane::Engine::Core::pool::ComponentPool;
using Murvane::Engine::Core::pool::PoolElement;

namespace {

/// The factory of one pool of rows.
struct TemplateInstantiator {
    // The VirtualListElement is added here, once per row, because createElementView and
    // removeOutOfRangeItems later rely on finding it there.
    ListElementTemplate& operator()() const {
        ListElementTemplate& row = _template.instantiate(_parent->object());
        _context->InjectDependencies(row);
        row.object().add<VirtualListElement>();
        return row;
    }

    RowTemplate _template;
    Handle<RectTransform> _parent;
    std::shared_ptr<tarvo::TarvoContext> _context;
};

void release(const VirtualListElement& view) {
    view.object().get<PoolElement>().release();
    view.object().get<ListElementTemplate>().onReleased();
}

}  // namespace

// Held by unique_ptr in _rowKinds, so the references that kindFor returns stay valid while the
// vector grows.
struct HeterogeneousListController::RowKind {
    const std::type_info* type;  ///< void for the fallback.
    RowTemplate source;
    ComponentPool<ListElementTemplate> pool;
};

HeterogeneousListController::HeterogeneousListController(Values values) : Values(std::move(values)) {}

// Defined here because the header only declares RowKind, and unique_ptr needs the complete type to
// delete it.
HeterogeneousListController::~HeterogeneousListController() = default;

void HeterogeneousListController::describe(tarvo::Description<HeterogeneousListController>& type) {
    type.injectionMethod(&HeterogeneousListController::setup, "context");
}

void HeterogeneousListController::setup(std::shared_ptr<tarvo::TarvoContext> context) {
    _tarvoContext = std::move(context);
    _scrollRect->valueChanged.add(this, &HeterogeneousListController::updateVisibleElements);
}

void HeterogeneousListController::prepareRowKinds() {
    if (!_tarvoContext) throw core::InvalidOperationError(ToString() + " has not been injected");
    for (const RowTemplate& source : _elementTemplates) addRowKind(source, source->getAcceptedType());
    // Goes in after the others: kindFor stops at the first match and void matches every element,
    // so an earlier fallback would hide the templates behind it.
    if (_fallbackElementTemplate) addRowKind(_fallbackElementTemplate, typeid(void));
}

void HeterogeneousListController::addRowKind(const RowTemplate& source, const std::type_info& type) {
    for (const auto& kind : _rowKinds)
        if (*kind->type == type) throw core::ArgumentError("Two row templates accept " + core::typeName(type));
    const TemplateInstantiator factory{source, _scrollContent, _tarvoContext};
    _rowKinds.push_back(std::make_unique<RowKind>(RowKind{&type, source, {factory, *_scrollContent}}));
}

// Compares exact classes, so an element of a derived class does not match the template of its
// base. An empty element has the type void and can only go to a fallback.
HeterogeneousListController::RowKind& HeterogeneousListController::kindFor(const ListElement& element) const {
    // The fallback is the last.
    for (const auto& kind : _rowKinds)
        if (*kind->type == element.type() || *kind->type == typeid(void)) return *kind;
    throw core::ArgumentError("No row template accepts " + core::typeName(element.type()));
}

void HeterogeneousListController::setElements(ListElements elements) {
    if (_rowKinds.empty()) prepareRowKinds();
    clearContent();
    _elements = std::move(elements);
    _elementVisible.assign(_elements.size(), false);
    // Needs the new _elements, since the height comes from the first one's template; the content's
    // size in turn must be set before the scroll position, which is relative to it.
    _elementHeight = getLineHeight();
    _scrollContent->setSize(Axis::Vertical, _elementHeight * static_cast<float>(_elements.size()));

    // A scroll still running would pull the new list away from its top.
    _scrolling.kill();
    _scrollRect->setVerticalNormalizedPosition(1);
    updateVisibleElements();
    if (enabled() && object().activeInHierarchy()) startRoutine(setScrollbar());
}

void HeterogeneousListController::clearContent() {
    // The member is emptied before the first release, so code that runs in onReleased already sees
    // a list without rows.
    for (const auto& view : std::exchange(_visibleElementViews, {})) release(*view);
    // With no flags left, updateVisibleElements returns at once, although _elements and the row
    // height are still held.
    _elementVisible.clear();
}

float HeterogeneousListController::getLineHeight() const {
    if (_elements.empty()) return 0;
    const RowTemplate& source = _customElementTemplate ? _customElementTemplate : kindFor(_elements.front()).source;
    return source.prototypeObject().get<LayoutSource>().preferredHeight();
}

// Turns the scrolled distance into a range of indices. With rows of 40, a top of 100 and a view of
// 200, first is floor(2.5) = 2 and last is floor(7.5) = 7. Scrolling past either end is clamped to
// the list, and a row that starts exactly at the lower edge is included. Repeating the call for
// the same range adds nothing.
void HeterogeneousListController::updateVisibleElements() {
    if (_elementVisible.empty() || _elementHeight <= 0) return;
    const float top = _scrollContent->offsetMax().y;
    const auto indexAt = [&](float depth) { return static_cast<int>(std::floor(depth / _elementHeight)); };
    const int first = std::max(0, indexAt(top));
    const int last = std::min(static_cast<int>(_elements.size()) - 1, indexAt(top + viewHeight()));

    // Without reuse, rows once made stay until clearContent.
    if (_reuseItems) removeOutOfRangeItems(first, last);
    for (int index = first; index <= last; ++index)
        if (!_elementVisible.at(index)) createElementView(index);
}

void HeterogeneousListController::removeOutOfRangeItems(int first, int last) {
    // Runs backwards, so that erasing an entry does not shift those still to be checked.
    for (size_t i = _visibleElementViews.size(); i-- > 0;) {
        const VirtualListElement& view = *_visibleElementViews[i];
        if (view.index >= first && view.index <= last) continue;
        // The flag and the entry are cleared after this, while view still refers to the row; its
        // index is needed for the flag.
        release(view);
        _elementVisible.at(view.index) = false;
        _visibleElementViews.erase(_visibleElementViews.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void HeterogeneousListController::createElementView(int index) {
    const ListElement& element = _elements.at(index);
    ListElementTemplate& row = *kindFor(element).pool.getInstance();
    row.setup(index, element);

    _visibleElementViews.emplace_back(row.object().get<VirtualListElement>())->index = index;
    row.rect().attachToEdge(Edge::Top, static_cast<float>(index) * _elementHeight, _elementHeight);
    _elementVisible.at(index) = true;
}

float HeterogeneousListController::viewHeight() const {
    return _scrollRect->rect().height();
}

// The inverse of setCenteredIndex. Twenty rows of 40 in a view of 200 leave 600 of travel, so the
// normalized position 0.5 gives 300 / 40 = 7.5.
float HeterogeneousListController::getCenteredIndex() const {
    if (_elementHeight <= 0) return 0;
    const float travel = _scrollContent->height() - viewHeight();
    return travel * (1 - _scrollRect->verticalNormalizedPosition()) / _elementHeight;
}

void HeterogeneousListController::setCenteredIndex(float index) {
    const float travel = _scrollContent->height() - viewHeight();
    // Content no taller than the view has no travel to divide by and stays at the top.
    _scrollRect->setVerticalNormalizedPosition(travel <= 0 ? 1 : 1 - index * _elementHeight / travel);
}

void HeterogeneousListController::scrollToElementIndex(int index, float duration) {
    // Two tweens at once would both write the scroll position.
    _scrolling.kill();
    _scrolling = tweenFloat(*this, getCenteredIndex(), static_cast<float>(index), duration,
                            [this](float position) { setCenteredIndex(position); });
}

void HeterogeneousListController::scrollToElementIndex(const ListElement& element, float duration) {
    // Elements are equal only when they hold the same object, so a separate object with the same
    // contents is not found; of duplicates, the first is taken.
    const auto match = std::find(_elements.begin(), _elements.end(), element);
    scrollToElementIndex(match == _elements.end() ? -1 : static_cast<int>(match - _elements.begin()), duration);
}

void HeterogeneousListController::onEnabled() {
    // A list filled while it was inactive did not start this check in setElements.
    startRoutine(setScrollbar());
}

void HeterogeneousListController::onAfterLayout() {
    // A taller view can uncover rows without any scrolling, for instance when the list was filled
    // before its view had a size.
    if (viewHeight() == _filledViewHeight) return;
    _filledViewHeight = viewHeight();
    updateVisibleElements();
}

Routine HeterogeneousListController::setScrollbar() {
    co_await endOfFrame();
    if (_scrollbar) _scrollbar->object().setActive(_scrollContent->height() > viewHeight());
}

}  // namespace kav::ui::utils::components
