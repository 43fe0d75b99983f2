#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

struct GridLayoutValues {
    Padding padding;
    Vector2 cellSize{100};
    Vector2 spacing{0};
    int columns = 0;                  ///< 0 for as many as fit.
    Align horizontal = Align::Start;  ///< Of the block of cells; `Stretch` widens the cells instead.
    Align vertical = Align::Start;
};

/// Children in cells of one size, row by row from the upper left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    using Values = GridLayoutValues;
    explicit GridLayoutGroup(const Values& values = {}) : LayoutGroup(values.padding), _values(values) {}

    void arrangeChildren(Axis axis) override;

protected:
    LayoutSizes measureChildren(Axis axis) const override;

private:
    int columnCount() const;
    int rowCount(size_t childCount) const;
    /// Of that many cells and the gaps between them.
    float extent(Axis axis, int cells) const;

    Values _values;
};

}  // namespace engine
