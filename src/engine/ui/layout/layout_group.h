#pragma once

#include <array>
#include <vector>

#include "engine/ui/anchoring.h"
#include "engine/ui/layout/layout_component.h"

namespace engine {

/// Where children stand in room that is to spare. `Start` is left or top; `Stretch` has them fill it.
enum class Align { Start, Center, End, Stretch };

/// Places the active children of its object, and asks for the room that they need. One to an object.
class LayoutGroup : public LayoutComponent, public LayoutSource {
public:
    const Padding& padding() const { return _padding; }

    void measure(Axis axis) override { _measured[indexOf(axis)] = measureChildren(axis); }
    LayoutSizes sizes(Axis axis) const override { return _measured[indexOf(axis)]; }
    virtual void arrangeChildren(Axis axis) = 0;

protected:
    explicit LayoutGroup(const Padding& padding) : _padding(padding) {}

    void onRectChanged() override { markResized(object()); }
    void onChildrenChanged() override { markResized(object()); }

    /// With the padding.
    virtual LayoutSizes measureChildren(Axis axis) const = 0;

    std::vector<RectTransform*> placedChildren() const;
    /// Without the padding.
    float innerSize(Axis axis) const;
    /// `offset` counts from the inner left or top edge.
    void place(RectTransform& child, Axis axis, float offset, float size) const;
    /// How much of the spare room comes before the children.
    static float leadingShare(Align align, float spare);

private:
    Padding _padding;
    std::array<LayoutSizes, 2> _measured{{{0, 0, 0}, {0, 0, 0}}};
};

}  // namespace engine
