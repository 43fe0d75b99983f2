/*
 * Sizes and places children in a grid, one axis at a time. The number of columns is given or
 * follows from the inner width, and the rows follow from it, so the width must be settled before
 * heights are measured.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>

namespace engine {

namespace {

// Cells that fit exactly must not lose their column to rounding.
constexpr float FIT_TOLERANCE = 0.001f;
// Keeps the quotient within what an `int` can hold before it is converted.
constexpr float MOST_COLUMNS = 10000;

}  // namespace

int GridLayoutGroup::columnCount() const {
    if (_values.columns > 0) return _values.columns;
    const float pitch = _values.cellSize.x + _values.spacing.x;
    // The last column has no gap after it, so one gap is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110, or 3.
    const float fitting = pitch > 0 ? (innerSize(Axis::Horizontal) + _values.spacing.x + FIT_TOLERANCE) / pitch : 1;
    return static_cast<int>(std::clamp(fitting, 1.f, MOST_COLUMNS));
}

int GridLayoutGroup::rowCount(size_t childCount) const {
    // Rounds up: 7 children in 3 columns take 3 rows.
    return (static_cast<int>(childCount) + columnCount() - 1) / columnCount();
}

float GridLayoutGroup::extent(Axis axis, int cells) const {
    const int i = indexOf(axis);
    return cells == 0 ? 0 : static_cast<float>(cells) * (_values.cellSize[i] + _values.spacing[i]) - _values.spacing[i];
}

LayoutSizes GridLayoutGroup::measureChildren(Axis axis) const {
    const size_t count = placedChildren().size();
    const auto roomFor = [&](int cells) { return padding().total(axis) + extent(axis, cells); };

    if (axis == Axis::Vertical) return {roomFor(rowCount(count)), roomFor(rowCount(count)), 0};
    if (_values.columns > 0) return {roomFor(_values.columns), roomFor(_values.columns), 0};
    // With free columns, one is the least and a single row of all children is preferred.
    return {roomFor(1), roomFor(static_cast<int>(count)), 0};
}

void GridLayoutGroup::arrangeChildren(Axis axis) {
    const auto children = placedChildren();
    // Without children there would be no rows to divide the spare height among.
    if (children.empty()) return;

    const bool horizontal = axis == Axis::Horizontal;
    const int columns = columnCount();
    const int cells = horizontal ? columns : rowCount(children.size());
    const Align align = horizontal ? _values.horizontal : _values.vertical;
    const float spare = std::max(0.f, innerSize(axis) - extent(axis, cells));
    // Three cells of 100 with gaps of 10 take 320; in 340, stretching adds a third of the spare 20
    // to each.
    const float size =
        _values.cellSize[indexOf(axis)] + (align == Align::Stretch ? spare / static_cast<float>(cells) : 0);
    const float pitch = size + _values.spacing[indexOf(axis)];

    int index = 0;
    for (RectTransform* child : children) {
        const int cell = horizontal ? index % columns : index / columns;
        place(*child, axis, leadingShare(align, spare) + static_cast<float>(cell) * pitch, size);
        ++index;
    }
}

}  // namespace engine
