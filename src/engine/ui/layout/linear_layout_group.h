#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

struct LinearLayoutValues {
    Padding padding;
    float spacing = 0;
    Align along = Align::Start;     ///< In the direction of the row or column; `Stretch` makes every child flexible.
    Align across = Align::Stretch;  ///< Otherwise a child that is not flexible gets its preferred size.
    bool controlsWidth = true;      ///< When false, children keep the width they have.
    bool controlsHeight = true;
};

/// Children one after the other. Each gets its minimum size; then all grow alike towards their preferred sizes; what
/// is left goes to the flexible ones, by weight.
class LinearLayoutGroup : public LayoutGroup {
public:
    using Values = LinearLayoutValues;

    void arrangeChildren(Axis axis) override;

protected:
    LinearLayoutGroup(Axis direction, const Values& values);

    LayoutSizes measureChildren(Axis axis) const override;

private:
    bool controls(Axis axis) const;
    LayoutSizes sizesOf(const RectTransform& child, Axis axis) const;
    void arrangeAlong(Axis axis);
    void arrangeAcross(Axis axis);

    Axis _direction;
    Values _values;
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    explicit HorizontalLayoutGroup(const Values& values = {}) : LinearLayoutGroup(Axis::Horizontal, values) {}
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    explicit VerticalLayoutGroup(const Values& values = {}) : LinearLayoutGroup(Axis::Vertical, values) {}
};

}  // namespace engine
